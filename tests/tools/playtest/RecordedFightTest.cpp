/*
 * Replays each fight in tests/fights from its plan and compares the resulting figures with those
 * recorded in the same file. Two more tests guard the record itself: one demands that the recorded
 * fights use every weapon's skill in every role, the other fixes what CompareFigures reports.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "playtest/fight/FighterProbe.h"
#include "playtest/fight/RecordedFight.h"
#include "support/Folders.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

fs::path FightFolder() { return SourceFolder() / "tests/fights"; }

// The files are the list of tests, so a new .txt file in the folder becomes a test without a
// change here.
std::vector<std::string> FightNames() { return FileStems(FightFolder(), ".txt"); }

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
                         [](const auto& info) { return AsTestName(info.param); });

// A record kept after a change could stop using a skill without anyone seeing it.
TEST(FightRecordTest, TheFightsUseEverySkillFromEachSide) {
  // Counts skill uses under keys such as "<weapon> as player one", summed over all fights and
  // rounds.
  std::map<std::string, int> uses;
  for (const std::string& name : FightNames()) {
    const FightFile fight = ReadFightFile(FightFolder() / (name + ".txt"));
    const ModePlay mode = fight.plan.setup.mode;
    if (mode == ModePlay::Survival) continue;
    for (const Figure& figure : fight.figures) {
      if (figure.name != "skills") continue;
      // Rounds are numbered from 1 in the figures, so round 1 is entry 0 of the plan. The pair
      // holds the weapons of the left and right fighter.
      const auto& [left, right] = fight.plan.rounds.at(figure.round - 1);
      const bool isLeft = figure.side == "left";
      // The left side is always player one; the right is player two in a two-player fight and the
      // computer in the other modes that get this far.
      const char* role = isLeft                        ? "player one"
                         : mode == ModePlay::TwoPlayer ? "player two"
                                                       : "the computer";
      uses[fmt::format("{} as {}", isLeft ? left : right, role)] += std::stoi(figure.value);
    }
  }
  // The arena supplies the fighter whose weapons are listed below. As the names come from there
  // and not from the record, a weapon that no fight uses is found too.
  const Arena arena({});
  for (const Object* weapon : FighterProbe::Left().Part("Weapons").Children()) {
    for (const char* role : {"player one", "the computer", "player two"}) {
      // Looking up a key that was never counted yields 0, so a skill nobody used fails here like
      // one recorded as 0.
      EXPECT_GT(uses[fmt::format("{} as {}", weapon->name, role)], 0)
          << weapon->name << " as " << role;
    }
  }
}

TEST(FightRecordTest, NamesEachFigureThatMovedCameOrWentAndByHowMuch) {
  const std::vector<Figure> recorded{{1, "left", "health", "40.00"},
                                     {1, "right", "skills", "3"},
                                     {2, "round", "winner", "left"},
                                     {2, "left", "shots", "4"}};
  const std::vector<Figure> now{{1, "left", "health", "37.50"},
                                {1, "right", "skills", "3"},
                                {2, "round", "winner", "right"},
                                {2, "right", "shots", "1"}};
  // Numbers carry their change, 37.50 - 40.00 = -2.50, while words such as the winner do not. The
  // match is exact apart from order, so the unchanged skills figure must not be mentioned.
  EXPECT_THAT(CompareFigures(recorded, now),
              testing::UnorderedElementsAre("1 left health: recorded 40.00, now 37.50 -2.50",
                                            "2 round winner: recorded left, now right",
                                            "2 left shots: recorded 4, now none",
                                            "2 right shots: recorded none, now 1"));
  EXPECT_THAT(CompareFigures(recorded, recorded), testing::IsEmpty());
  // Only this line is looked for, because the three recorded figures absent from the replay are
  // reported as well.
  EXPECT_THAT(CompareFigures(recorded, {recorded[0], recorded[0]}),
              testing::Contains("1 left health: twice in the replay"));
}

}  // namespace
}  // namespace yard
