/*
 * Reads unquoted tables in which the first line names the columns. The text is split into lines
 * and the lines into cells by regular expressions; cells are then cleaned and stored under their
 * column's name. The reading functions share one routine and differ in how they treat header names
 * and separators, or in turning the rows into columns.
 */
#include "data/import/CSVReader.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "engine/base/FunctionRef.h"
#include "engine/platform/Files.h"

namespace yard {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Keeps empty pieces, the last one too.
std::vector<std::string_view> Split(std::string_view text, const std::regex& separator) {
  // The pieces are views into `text`, which must outlive them. There is at least one piece even
  // for empty text, which lets the caller take the front as the header.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (std::cregex_iterator match(text.data(), text.data() + text.size(), separator), end;
       match != end; ++match) {
    const auto position = static_cast<size_t>(match->position());
    pieces.push_back(text.substr(start, position - start));
    start = position + static_cast<size_t>(match->length());
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string CleanCell(std::string_view written) {
  // Quotes are trimmed but blanks stay. This runs after the split, so `"1|5"` becomes `1,5`
  // without being cut in two.
  std::string cell(Trim(written, CSVReader::kTrimChars));
  std::ranges::replace(cell, CSVReader::kComma, ',');
  return cell;
}

CsvRows ReadRows(std::string_view text, std::string_view cellSplit,
                 FunctionRef<std::string(std::string_view)> columnName) {
  const std::regex separator(cellSplit.begin(), cellSplit.end());
  const auto lines =
      Split(text, std::regex(CSVReader::kLineSplitRe.begin(), CSVReader::kLineSplitRe.end()));
  const std::vector<std::string> columns = BuildEach(Split(lines.front(), separator), columnName);

  CsvRows rows;
  for (size_t index = 1; index < lines.size(); ++index) {
    const auto cells = Split(lines[index], separator);
    // The test sees the raw cells: a line of ",," is skipped, but one holding only `""` still
    // makes a row.
    if (std::ranges::all_of(cells, [](std::string_view cell) { return cell.empty(); })) continue;
    CsvRow& row = rows.emplace_back();
    row.line = static_cast<int>(index) + 1;
    // Cells beyond the header are dropped. A short line leaves its last columns absent, not empty,
    // so `Has` is false for them.
    for (size_t k = 0; k < std::min(columns.size(), cells.size()); ++k) {
      row.cells[columns[k]] = CleanCell(cells[k]);
    }
  }
  return rows;
}

}  // namespace

CsvRows CSVReader::Read(std::string_view text) {
  return ReadRows(text, kSplitRe, [](std::string_view name) { return std::string(name); });
}

CsvRows CSVReader::Read(std::string_view content, bool lowerCaseKey) {
  return ReadSpecialSplit(content, lowerCaseKey, kSplitRe);
}

CsvRows CSVReader::ReadSpecialSplit(std::string_view content, bool lowerCaseKey,
                                    std::string_view keySplit) {
  return ReadRows(content, keySplit, [&](std::string_view name) {
    return lowerCaseKey ? AsciiLower(Trim(name)) : std::string(Trim(name));
  });
}

CSVReader::Columns CSVReader::ReadPro(const std::string& text) {
  Columns columns;
  for (const CsvRow& row : Read(text)) {
    // A row that lacks a column adds nothing to it, so lists can differ in length and equal
    // positions need not come from the same row.
    for (const auto& [column, cell] : row.cells) columns[column].push_back(cell);
  }
  return columns;
}

CSVReader::Columns CSVReader::ReadPro(const std::filesystem::path& file) {
  return ReadPro(ReadSourceFile(file));
}

std::string ReadSourceFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) throw std::runtime_error(file.string() + ": cannot be read");
  // Left in, the mark would become part of the first column's name, and a lookup of that column
  // would fail.
  return text->substr(text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace yard
