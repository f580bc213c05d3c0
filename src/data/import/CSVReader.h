#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/import/CsvRow.h"

namespace yard {

/// Splits a table's source into rows keyed by the names on its first line. There is no quoting: a
/// comma inside a cell is written as "|".
class CSVReader {
 public:
  using Columns = std::map<std::string, std::vector<std::string>>;

  /// Regular expressions.
  static constexpr std::string_view kSplitRe = ",";
  static constexpr std::string_view kLineSplitRe = "\r\n|\n\r|\n|\r";
  /// Removed from both ends of every cell.
  static constexpr std::string_view kTrimChars = "\"";
  static constexpr char kComma = '|';

  /// Column names are used as they stand. Lines without any text in their cells are skipped.
  static CsvRows Read(std::string_view text);
  /// Column names are trimmed, and lower-cased on request.
  static CsvRows Read(std::string_view content, bool lowerCaseKey);
  /// The same, with cells split by the regular expression `keySplit`.
  static CsvRows ReadSpecialSplit(std::string_view content, bool lowerCaseKey,
                                  std::string_view keySplit);

  /// The cells of each column, top to bottom.
  static Columns ReadPro(const std::string& text);
  static Columns ReadPro(const std::filesystem::path& file);
};

/// The text of a source file, without the byte order mark that spreadsheets put first.
std::string ReadSourceFile(const std::filesystem::path& file);

}  // namespace yard
