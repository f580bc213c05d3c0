/*
 * Makes draft names and recognises them again from the same constants, so that a cleanup can find
 * what a stopped write left. Both directions ask IsWrittenThroughDrafts: a file for which
 * DraftTemplate refuses a name has no drafts that LeftDrafts would list.
 */
#include "engine/platform/Drafts.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftMark = ".draft-";
/// What mkostemp fills in, from letters and digits.
constexpr std::string_view kDraftLetters = "XXXXXX";
constexpr std::string_view kDamagedMark = ".damaged-";
constexpr std::string_view kTextEnding = ".txt";

bool IsLetterOrDigit(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9');
}

/// "<key>.damaged-N.txt", as NameForDamaged names a text that is kept.
bool IsDamagedText(std::string_view name) {
  if (!name.ends_with(kTextEnding)) return false;
  name.remove_suffix(kTextEnding.size());
  const size_t mark = name.rfind(kDamagedMark);
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view number = name.substr(mark + kDamagedMark.size());
  // NameForDamaged counts from 1 without padding, so "a.damaged-0.txt" and "a.damaged-01.txt" are
  // not names of its making.
  return !number.empty() && number.front() != '0' &&
         std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

bool IsWrittenThroughDrafts(std::string_view name) {
  return name == kStoreFile || name == kLastGoodFile || name == kReminderFile ||
         IsDamagedText(name);
}

/// "<file>.draft-" and six letters or digits, for a file that is written through drafts.
bool IsDraftName(std::string_view name) {
  // The ending takes 7 + 6 = 13 characters: "reminders.json.draft-a1B2c3" splits into
  // "reminders.json" and ".draft-a1B2c3".
  const size_t ending = kDraftMark.size() + kDraftLetters.size();
  if (name.size() <= ending) return false;
  const std::string_view draft = name.substr(name.size() - ending);
  return draft.starts_with(kDraftMark) &&
         std::ranges::all_of(draft.substr(kDraftMark.size()), IsLetterOrDigit) &&
         IsWrittenThroughDrafts(name.substr(0, name.size() - ending));
}

}  // namespace

std::string DraftTemplate(const fs::path& file) {
  if (!IsWrittenThroughDrafts(file.filename().string())) {
    throw std::invalid_argument(file.string() + " is not one of the files written through drafts");
  }
  std::string name = file.string();
  name += kDraftMark;
  name += kDraftLetters;
  return name;
}

std::vector<fs::path> LeftDrafts(const fs::path& folder) {
  std::vector<fs::path> drafts;
  std::error_code error;
  // A folder that cannot be opened gives an empty list here, not an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // is_regular_file follows links, so only is_symlink tells a link to a plain file from the file
    // itself.
    if (IsDraftName(entry.path().filename().string()) && !entry.is_symlink(error) &&
        entry.is_regular_file(error)) {
      drafts.push_back(entry.path());
    }
  }
  return drafts;
}

}  // namespace yard
