/*
 * Checks the row reader and the helpers that work on its rows. CSVReader turns text into rows of
 * named cells that remember their line, and CSVHelper then splits those rows into groups by a tag
 * column. The group tests compare line numbers alone, through LinesOf.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/import/CSVHelper.h"
#include "data/import/CSVReader.h"
#include "engine/base/Log.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::vector<std::vector<int>> LinesOf(const std::vector<CsvRows>& groups) {
  return BuildEach(groups, [](const CsvRows& group) {
    return BuildEach(group, [](const CsvRow& row) { return row.line; });
  });
}

TEST(CsvRows, AHeaderAloneGivesNoRows) {
  // A row whose cells are all empty counts as no row, as the last text shows.
  for (const char* text : {"", "a,b", "a,b\n", "a,b\r\n,\r\n"}) {
    EXPECT_THAT(CSVReader::Read(text), IsEmpty()) << text;
  }
}

TEST(CsvRows, CellsAreCleanedAndKeepTheirLineWhateverTheLineEnding) {
  const CsvRows rows = CSVReader::Read("a, B,a\r\n1,\"\"x|y\",2,extra\n\r,,\rshort\n");
  ASSERT_EQ(rows.size(), 2U);
  // The second column named a replaces the first, so 2 wins over 1, and the cell beyond the header
  // is dropped.
  EXPECT_THAT(rows[0].cells, ElementsAre(Pair(" B", "x,y"), Pair("a", "2")));
  EXPECT_THAT(rows[1].cells, ElementsAre(Pair("a", "short")));
  EXPECT_EQ(rows[1].line, 4);
}

TEST(CsvRows, OtherFormsOfReading) {
  EXPECT_EQ(CSVReader::Read(" Id \n7", false).at(0).Int("Id"), 7);
  // The separator is a pattern: ;+ takes both semicolons in 7;;a,b as one, and leaves the comma in
  // its cell.
  EXPECT_THAT(CSVReader::ReadSpecialSplit("Id ; Name\n7;;a,b", true, ";+").at(0).cells,
              ElementsAre(Pair("id", "7"), Pair("name", "a,b")));
  EXPECT_THAT(CSVReader::ReadPro(std::string("a,b\n1,2\n3,4")),
              ElementsAre(Pair("a", ElementsAre("1", "3")), Pair("b", ElementsAre("2", "4"))));
  EXPECT_EQ(CSVHelper::GetIdFromFileName("stage_12_old.csv"), 12);
  EXPECT_THROW(CSVHelper::GetIdFromFileName("12.csv"), std::invalid_argument);
}

TEST(CsvRows, AGroupRunsUntilItsTagChanges) {
  const CsvRows rows = CSVReader::Read("x,tag\n-\n-,1\n-, \n-, 1 \n-,01\n-,2\n-,1");
  using Lines = std::vector<std::vector<int>>;
  EXPECT_EQ(LinesOf(CSVHelper::GetListGroupCSV(rows, "tag")), (Lines{{2, 3, 4, 5}, {6}, {7}, {8}}));
  EXPECT_EQ(LinesOf(CSVHelper::getListGroupCSV(rows, "tag")), (Lines{{2, 3, 4, 5, 6}, {7}, {8}}));
}

TEST(CsvRows, RowsWithoutTagsMakeOneGroupAndAWarning) {
  std::vector<std::string> logged;
  const LogListener listener([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  EXPECT_THAT(LinesOf(CSVHelper::GetListGroupCSV(CSVReader::Read("x\n1\n2"), "tag")),
              ElementsAre(ElementsAre(2, 3)));
  EXPECT_THAT(logged, ElementsAre("Load Group csv count = 0"));
}

}  // namespace
}  // namespace yard
