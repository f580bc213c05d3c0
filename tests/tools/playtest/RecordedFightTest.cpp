#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "playtest/fight/RecordedFight.h"
#include "support/Folders.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

fs::path FightFolder() { return SourceFolder() / "tests/fights"; }

std::vector<std::string> FightNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FightFolder())) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RecordedFight : public testing::TestWithParam<std::string> {};

TEST_P(RecordedFight, PlaysAsRecorded) {
  const fs::path file = FightFolder() / (GetParam() + ".txt");
  const FightFile fight = ReadFightFile(file);
  const std::vector<std::string> moved = CompareFigures(fight.figures, PlayFight(fight.plan));
  EXPECT_THAT(moved, testing::IsEmpty())
      << file.string() << " no longer plays as recorded:\n  "
      << fmt::format("{}", fmt::join(moved, "\n  "))
      << "\nAfter an intended change, scripts/record-fights records it again.";
}

INSTANTIATE_TEST_SUITE_P(Fights, RecordedFight, testing::ValuesIn(FightNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(FightRecordTest, NamesEachFigureThatMovedCameOrWentAndByHowMuch) {
  const std::vector<Figure> recorded{{1, "left", "health", "40.00"},
                                     {1, "right", "skills", "3"},
                                     {2, "round", "winner", "left"},
                                     {2, "left", "shots", "4"}};
  const std::vector<Figure> now{{1, "left", "health", "37.50"},
                                {1, "right", "skills", "3"},
                                {2, "round", "winner", "right"},
                                {2, "right", "shots", "1"}};
  EXPECT_THAT(CompareFigures(recorded, now),
              testing::UnorderedElementsAre("1 left health: recorded 40.00, now 37.50 -2.50",
                                            "2 round winner: recorded left, now right",
                                            "2 left shots: recorded 4, now none",
                                            "2 right shots: recorded none, now 1"));
  EXPECT_THAT(CompareFigures(recorded, recorded), testing::IsEmpty());
}

}  // namespace
}  // namespace yard
