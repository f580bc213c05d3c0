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

}  // namespace
}  // namespace yard
