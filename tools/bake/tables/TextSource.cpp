/*
 * Parses one culture's CSV of keys and texts, compares it with English and converts it to the
 * stored form. The constructor makes the checks that need one source alone and records each text's
 * line and placeholders. ExpectTranslationOf uses these to compare two sources and still point at
 * a line.
 */
#include "bake/tables/TextSource.h"

#include <fmt/format.h>

#include <set>
#include <vector>

#include "bake/tables/Output.h"
#include "bake/tables/Source.h"
#include "data/csvtools/CsvReader.h"

namespace yard {
namespace {

constexpr std::string_view kKeyColumn = "key";
constexpr std::string_view kTextColumn = "text";

/// Texts are used as formats, so any other brace would throw in front of a player, and a width
/// or precision could fill the memory.
std::string PlaceholdersOf(std::string_view key, std::string_view text, int line) {
  constexpr size_t kLength = std::string_view("{0}").size();
  // Sorted, with repeats kept: "{1} of {0}" gives "{0}{1}", and "{0} {0}" gives "{0}{0}", so a
  // translation that drops a repeat is noticed.
  std::multiset<std::string_view> found;
  for (size_t at = text.find_first_of("{}"); at != std::string_view::npos;
       at = text.find_first_of("{}", at + kLength)) {
    const std::string_view mark = text.substr(at, kLength);
    // The size test comes first, as a brace near the end leaves a shorter mark. "{10}" fails
    // because its third character is 0, and a doubled "{{" fails at its second.
    if (mark.size() != kLength || mark[0] != '{' || mark[1] < '0' || mark[1] > '9' ||
        mark[2] != '}') {
      throw CsvError(
          line, kTextColumn,
          fmt::format("a brace must belong to a placeholder, {{0}} to {{9}}, in the text "
                      "of \"{}\"",
                      key));
    }
    found.insert(mark);
  }
  return fmt::format("{}", fmt::join(found, ""));
}

}  // namespace

TextSource::TextSource(std::string_view source) {
  const CsvLines rows = CsvReader::ParseCsv(source);
  if (rows.empty() || rows[0].Cell(0) != kKeyColumn || rows[0].Cell(1) != kTextColumn) {
    throw CsvError(1, kKeyColumn, "the header must be key,text");
  }
  for (size_t index = 1; index < rows.size(); ++index) {
    const CsvLine& row = rows[index];
    const std::string key(row.Cell(0));
    const std::string text(row.Cell(1));
    // Kept for keys found missing, which have no row of their own. With a header alone it stays 1.
    lastLine = row.line;
    if (key.empty()) throw CsvError(row.line, kKeyColumn, "is empty");
    if (text.empty()) throw CsvError(row.line, kTextColumn, "is empty");
    // An unquoted comma splits a text: the line hello,Hi, you has three cells.
    if (row.cells.size() > 2) {
      throw CsvError(row.line, kTextColumn, "a text with a comma or a quote goes in quotes");
    }
    ExpectUtf8(key, row.line, kKeyColumn);
    ExpectUtf8(text, row.line, kTextColumn);
    // For a repeated key emplace keeps the first entry and reports false, so the fault lies on the
    // later row.
    if (!entries.emplace(key, Entry{row.line, text, PlaceholdersOf(key, text, row.line)}).second) {
      throw CsvError(row.line, kKeyColumn, fmt::format("\"{}\" is there twice", key));
    }
  }
}

TextSource TextSource::English(const std::filesystem::path& assets) {
  return UseSource(assets / "texts" / "en.csv",
                   [](std::string_view text) { return TextSource(text); });
}

void TextSource::ExpectTranslationOf(const TextSource& english) const {
  for (const auto& [key, entry] : entries) {
    const auto original = english.entries.find(key);
    if (original == english.entries.end()) {
      throw CsvError(entry.line, kKeyColumn, fmt::format("English has no \"{}\"", key));
    }
    if (entry.placeholders != original->second.placeholders) {
      throw CsvError(entry.line, kTextColumn,
                     fmt::format("the placeholders differ from \"{}\", English's text of \"{}\"",
                                 original->second.text, key));
    }
  }
  // Missing keys are gathered before throwing, so that one fault names them all.
  std::vector<std::string_view> missing;
  for (const auto& [key, entry] : english.entries) {
    if (!Has(key)) missing.push_back(key);
  }
  if (!missing.empty()) {
    throw CsvError(lastLine, kKeyColumn, fmt::format("missing: {}", fmt::join(missing, ", ")));
  }
}

LanguageData TextSource::ToAsset() const {
  LanguageData asset;
  for (const auto& [key, entry] : entries) asset.data.entries.emplace(key, entry.text);
  asset.data.BeforeStore();
  return asset;
}

}  // namespace yard
