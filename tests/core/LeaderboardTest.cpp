/*
 * Tests the story and survival rankings, each made of 30 invented rivals plus a separate record of
 * the player's own results. A result updates the player's record first and replaces the bottom row
 * of the board if it is good enough. The order and the rank numbers are settled later, by the
 * ranking calls or by a new day. Tests that compare boards therefore copy them before the call
 * that changes them.
 */
#include <algorithm>

#include "support/GameTest.h"

namespace yard {
namespace {

using LeaderboardTest = GameTest;

// Equal wins may stand next to each other, since the sort check allows ties, but the ranks must
// still run from 1 to 30 without gaps.
void ExpectRanked(const std::vector<RankData>& board) {
  ASSERT_EQ(board.size(), 30);
  EXPECT_TRUE(std::ranges::is_sorted(board, std::greater(), &RankData::numberWin));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(board[i].rank, i + 1);
}

TEST_F(LeaderboardTest, ANewBoardHasThreeChampionsAndNotThePlayer) {
  const std::vector<RankData>& story = Profile().fakeRankCampaign;
  const std::vector<RankData>& survival = Profile().fakeRankSurvival;
  ExpectRanked(story);
  ExpectRanked(survival);
  EXPECT_GE(story[2].numberWin, 1000);
  EXPECT_LT(story[3].numberWin, 400);
  EXPECT_GE(survival[2].numberWin, 20);
  EXPECT_LT(survival[3].numberWin, 20);

  const std::vector<RankData> before = story;
  Manager().AddRankCampaign(true);
  Manager().AddRankCampaign(false);
  // Two battles with one win. The rank stays at the placeholder 9999, because a single win is
  // below the bottom row and the player is not on the board.
  EXPECT_EQ(Profile().rankCampaign, (RankData{9999, 9999, "You", 0, 0, 2, 1}));
  EXPECT_EQ(story, before);

  // Battles and wins by place, from the lowest up to, but not including, the highest. The three
  // champions win more than any other, so they are the first three.
  const struct {
    bool isStory;
    int fromRow;
    int toRow;
    std::pair<int, int> battles;
    std::pair<int, int> wins;
  } places[] = {{true, 0, 3, {4000, 5000}, {1000, 4000}},
                {true, 3, 30, {400, 500}, {50, 400}},
                {false, 0, 3, {50, 80}, {20, 50}},
                {false, 3, 30, {20, 50}, {10, 20}}};
  // The upper end is excluded, so {50, 80} accepts 50 to 79.
  const auto within = [](int value, std::pair<int, int> span) {
    return value >= span.first && value < span.second;
  };
  for (int board = 0; board < 20; ++board) {
    // Emptying the lists makes the calls below build new boards. `story` and `survival` refer to
    // the lists themselves, so they show the new rows.
    Profile().fakeRankCampaign.clear();
    Profile().fakeRankSurvival.clear();
    Manager().FakeRankCampaign();
    Manager().FakeRankSurvival();
    for (const auto& place : places) {
      for (int i = place.fromRow; i < place.toRow; ++i) {
        const RankData& row = (place.isStory ? story : survival).at(i);
        EXPECT_TRUE(within(row.numberBattle, place.battles) && within(row.numberWin, place.wins))
            << (place.isStory ? "story " : "survival ") << i << ": " << row.numberBattle << ", "
            << row.numberWin;
      }
    }
  }

  // A first name and a last name, drawn apart.
  const std::vector<FakeName>& names = Manager().configName.fakeNames;
  int fromOneRow = 0;
  for (const RankData& row : story) {
    const size_t space = row.name.find(' ');
    ASSERT_NE(space, std::string::npos) << row.name;
    const auto first = std::ranges::find(names, row.name.substr(0, space), &FakeName::firstName);
    const auto last = std::ranges::find(names, row.name.substr(space + 1), &FakeName::lastName);
    ASSERT_TRUE(first != names.end() && last != names.end()) << row.name;
    // Counts rows whose two names come from the same table row. If the names were drawn as a pair,
    // this would reach all 30.
    fromOneRow += first == last;
  }
  EXPECT_LT(fromOneRow, 30);
}

TEST_F(LeaderboardTest, ThePlayerEntersAtTheBottomAndIsNeverShownTwice) {
  const int bottom = Profile().fakeRankCampaign.back().numberWin;
  // From one below the bottom, the first win ties and enters the board. The second, after a
  // restart, must find that row and raise it to bottom + 1 without adding another.
  Profile().rankCampaign->numberWin = bottom - 1;
  Manager().AddRankCampaign(true);
  Restart();
  Manager().AddRankCampaign(true);
  Manager().SetRankCampaign();

  const std::vector<RankData>& board = Profile().fakeRankCampaign;
  EXPECT_EQ(std::ranges::count_if(board, &RankData::IsOwn), 1);
  EXPECT_EQ(board.back(), (RankData{9999, 30, "You", 0, 0, 2, bottom + 1}));
  EXPECT_EQ(Profile().rankCampaign, board.back());
}

TEST_F(LeaderboardTest, ANewDayMovesTheOthersOnAndSortsBothBoards) {
  // Both results count as battles, but the best one is kept, so the record ends with 2 battles and
  // 100 wins.
  Manager().AddRankSurvival(100);
  Manager().AddRankSurvival(7);
  // The player's 100 still sits in the last row until the board is sorted, so the front row is a
  // rival's.
  const int rivalsBest = Profile().fakeRankSurvival.front().numberWin;
  const std::vector<RankData> storyBefore = Profile().fakeRankCampaign;
  const std::vector<RankData> survivalBefore = Profile().fakeRankSurvival;
  Manager().NewDay();

  // Each rival has had a day's battles and wins, wherever the sorting has put it.
  for (const auto& [before, after] : {std::pair(&storyBefore, &Profile().fakeRankCampaign),
                                      std::pair(&survivalBefore, &Profile().fakeRankSurvival)}) {
    for (const RankData& rival : *before) {
      if (rival.IsOwn()) continue;
      // Rows are matched by name, hero and weapon, because the new day changes their places, ranks
      // and totals.
      const auto moved = std::ranges::find_if(*after, [&](const RankData& row) {
        return std::tie(row.name, row.heroId, row.weaponId) ==
               std::tie(rival.name, rival.heroId, rival.weaponId);
      });
      ASSERT_NE(moved, after->end()) << rival.name;
      const int battles = moved->numberBattle - rival.numberBattle;
      const int wins = moved->numberWin - rival.numberWin;
      EXPECT_TRUE(battles >= 5 && battles < 10 && wins >= 1 && wins < 5)
          << rival.name << ": " << battles << ", " << wins;
    }
  }

  ExpectRanked(Profile().fakeRankCampaign);
  ExpectRanked(Profile().fakeRankSurvival);
  EXPECT_EQ(Profile().rankSurvival, (RankData{9999, 1, "You", 0, 0, 2, 100}));
  // Rivals start below 50 wins and gain at most 4 in the day, so 100 is sure to come first.
  EXPECT_EQ(Profile().rankSurvival, Profile().fakeRankSurvival[0]);
  // The best rival is now in second place and has gained at least one win, so it must exceed the
  // old best.
  EXPECT_GT(Profile().fakeRankSurvival[1].numberWin, rivalsBest);
}

/// A result at the bottom row's wins, or one short of them, on the story or the survival board.
struct NearTheBottom {
  bool isStory;
  int shortBy;
};

class ResultNearTheBottom : public LeaderboardTest,
                            public testing::WithParamInterface<NearTheBottom> {
 protected:
  // Goes through Profile() on each call, so the test reads the current lists after Restart as
  // well.
  static std::vector<RankData>& Board() {
    return GetParam().isStory ? Profile().fakeRankCampaign : Profile().fakeRankSurvival;
  }
  static RankData& Own() {
    return *(GetParam().isStory ? Profile().rankCampaign : Profile().rankSurvival);
  }
};

TEST_P(ResultNearTheBottom, TakesTheLastPlaceAtOnceWhenItTies) {
  const auto [isStory, shortBy] = GetParam();
  const bool enters = shortBy == 0;
  const std::vector<RankData> before = Board();
  const int result = before.back().numberWin - shortBy;
  if (isStory) {
    // A story win adds one, so the record starts one below the target; a survival result is passed
    // whole.
    Own().numberWin = result - 1;
    Manager().AddRankCampaign(true);
  } else {
    Manager().AddRankSurvival(result);
  }

  ASSERT_EQ(Own().numberWin, result);
  ASSERT_EQ(Board().size(), 30);
  // A newcomer takes over the bottom row, so the other 29 stay put and the size remains 30.
  EXPECT_TRUE(std::equal(before.begin(), before.end() - 1, Board().begin())) << "not reordered";
  EXPECT_EQ(Board().back(), enters ? Own() : before.back());
  EXPECT_EQ(Own().rank, RankData::kOwnId) << "until the ranking window numbers the board";

  Restart();
  isStory ? Manager().SetRankCampaign() : Manager().SetRankSurvival();
  EXPECT_EQ(std::ranges::count_if(Board(), &RankData::IsOwn), enters ? 1 : 0);
  // Now the rank is 30, the place on the board, and the single result counts as one battle.
  const RankData entered{9999, 30, "You", 0, 0, 1, result};
  EXPECT_EQ(Board().back(), enters ? entered : before.back());
}

INSTANTIATE_TEST_SUITE_P(OnBothBoards, ResultNearTheBottom,
                         testing::Values(NearTheBottom{true, 0}, NearTheBottom{true, 1},
                                         NearTheBottom{false, 0}, NearTheBottom{false, 1}),
                         [](const testing::TestParamInfo<NearTheBottom>& info) {
                           // Builds names such as "SurvivalOneShort"; they must be unique and free
                           // of spaces for the test framework to accept them.
                           return std::string(info.param.isStory ? "Story" : "Survival") +
                                  (info.param.shortBy == 0 ? "Tie" : "OneShort");
                         });

}  // namespace
}  // namespace yard
