/*
 * Splits quoted text into rows in one pass, and indexes rows by an id cell for sheets that hold
 * one field per row. The scanner consumes its view from the front: characters gather in a cell,
 * cells in a row, and rows in the result. Each row keeps the line it starts on, so that later
 * faults can name it.
 */
#include "data/csvtools/CsvReader.h"

namespace yard {
namespace {

/// Walks a text once and collects its rows.
class Scanner {
 public:
  Scanner(std::string_view text, char separator) : rest(text), separator(1, separator) {}

  CsvLines Scan() {
    while (!rest.empty()) {
      // The pair is tried before its halves, otherwise a Windows line end would count as two
      // lines.
      if (Skip("\r\n") || Skip("\r") || Skip("\n")) {
        ++line;
        EndRow();
      } else if (Skip(separator)) {
        EndCell();
      } else if (Skip("\"")) {
        ScanQuoted();
      } else {
        Append();
      }
    }
    EndRow();
    return std::move(rows);
  }

 private:
  void ScanQuoted() {
    while (!rest.empty()) {
      // Escapes go before the lone quote, which would otherwise close the cell at the first half
      // of `""`.
      if (Skip("\\\"") || Skip("\"\"")) {
        cell += '"';
      } else if (Skip("\\n")) {
        cell += '\n';
      } else if (Skip("\"")) {
        EndCell();
        // The cell has just been ended, so its separator is consumed here; left in place, it would
        // add an empty cell between a and b in `"a",b`.
        Skip(separator);
        return;
      } else {
        if (rest.front() == '\n') ++line;
        Append();
      }
    }
  }

  bool Skip(std::string_view wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(wanted.size());
    return true;
  }

  void Append() {
    cell += rest.front();
    rest.remove_prefix(1);
  }

  void EndCell() { row.cells.push_back(std::exchange(cell, {})); }

  void EndRow() {
    if (!cell.empty()) EndCell();
    if (!row.cells.empty()) rows.push_back(std::move(row));
    row = {.line = line};
  }

  std::string_view rest;
  std::string separator;
  int line = 1;
  std::string cell;
  CsvLine row{.line = 1};
  CsvLines rows;
};

}  // namespace

CsvLines CsvReader::ParseCsv(std::string_view text, char separator) {
  return Scanner(text, separator).Scan();
}

// The result holds views and pointers into `rows`, which must outlive it unchanged. Ids lose
// trailing blanks, so "speed" and "speed " are duplicates.
CsvReader::RowsById CsvReader::IndexById(const CsvLines& rows, size_t idColumn) {
  RowsById byId;
  for (size_t index = 1; index < rows.size(); ++index) {
    const CsvLine& row = rows[index];
    const std::string_view id = row.Cell(idColumn);
    if (!id.empty() && !byId.emplace(TrimEnd(id), &row).second) {
      throw CsvError(row.line, rows.front().Cell(idColumn),
                     fmt::format("Key is duplicate: {}", id));
    }
  }
  return byId;
}

}  // namespace yard
