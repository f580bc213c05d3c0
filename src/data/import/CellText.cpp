/*
 * Trims and reads cell text without consulting the locale; the trimmed results are views into the
 * caller's text.
 */
#include "data/import/CellText.h"

#include <algorithm>

namespace yard {

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  const size_t last = text.find_last_not_of(characters);
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  // For text of trimmed characters only, the search gives npos, and the minimum then removes
  // everything.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return TrimEnd(text, characters);
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Bytes outside A to Z stay as they are, which leaves multi-byte UTF-8 letters whole.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::optional<bool> ParseBool(std::string_view cell) {
  const std::string word = AsciiLower(Trim(cell));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace yard
