#include <algorithm>

#include "support/GameTest.h"

namespace yard {
namespace {

using LeaderboardTest = GameTest;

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
  EXPECT_EQ(Profile().rankCampaign, (RankData{9999, 9999, "You", 0, 0, 2, 1}));
  EXPECT_EQ(story, before);
}

TEST_F(LeaderboardTest, ThePlayerEntersAtTheBottomAndIsNeverShownTwice) {
  const int bottom = Profile().fakeRankCampaign.back().numberWin;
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
  Manager().AddRankSurvival(100);
  Manager().AddRankSurvival(7);
  const int rivalsBest = Profile().fakeRankSurvival.front().numberWin;
  Manager().NewDay();

  ExpectRanked(Profile().fakeRankCampaign);
  ExpectRanked(Profile().fakeRankSurvival);
  EXPECT_EQ(Profile().rankSurvival, (RankData{9999, 1, "You", 0, 0, 2, 100}));
  EXPECT_EQ(Profile().rankSurvival, Profile().fakeRankSurvival[0]);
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
    Own().numberWin = result - 1;
    Manager().AddRankCampaign(true);
  } else {
    Manager().AddRankSurvival(result);
  }

  ASSERT_EQ(Own().numberWin, result);
  ASSERT_EQ(Board().size(), 30);
  EXPECT_TRUE(std::equal(before.begin(), before.end() - 1, Board().begin())) << "not reordered";
  EXPECT_EQ(Board().back(), enters ? Own() : before.back());
  EXPECT_EQ(Own().rank, RankData::kOwnId) << "until the ranking window numbers the board";

  Restart();
  isStory ? Manager().SetRankCampaign() : Manager().SetRankSurvival();
  EXPECT_EQ(std::ranges::count_if(Board(), &RankData::IsOwn), enters ? 1 : 0);
  const RankData entered{9999, 30, "You", 0, 0, 1, result};
  EXPECT_EQ(Board().back(), enters ? entered : before.back());
}

INSTANTIATE_TEST_SUITE_P(OnBothBoards, ResultNearTheBottom,
                         testing::Values(NearTheBottom{true, 0}, NearTheBottom{true, 1},
                                         NearTheBottom{false, 0}, NearTheBottom{false, 1}),
                         [](const testing::TestParamInfo<NearTheBottom>& info) {
                           return std::string(info.param.isStory ? "Story" : "Survival") +
                                  (info.param.shortBy == 0 ? "Tie" : "OneShort");
                         });

}  // namespace
}  // namespace yard
