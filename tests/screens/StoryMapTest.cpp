/*
 * Opens the story map for a chosen number of won stages and checks what it selects, locks, draws
 * and pays. OpenAfter rewrites the stage results in the profile and reopens the window, so one
 * session can go through several states of progress. Changes to the stage configuration have to
 * come before that call, because the map is drawn from it on opening.
 */
#include "core/events/EventDispatcherExtension.h"
#include "engine/ui/scrolling/PageSnapper.h"
#include "screens/story/StageElement.h"
#include "screens/story/StoryModeWindowProperties.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class StoryMapTest : public ScreenTest {
 protected:
  void OpenAfter(int won) {
    Router().HideStoryModeWindow();
    Profile().stageDatas.clear();
    // Wins stages 1 to won without gaps; the window's properties are built afterwards, from the
    // results just written.
    for (int stage = 1; stage <= won; ++stage) Profile().stageDatas.push_back({stage, 1});
    Router().ShowStoryModeWindow(StoryModeWindowProperties::Of(Manager()));
    Settle();
  }
};

TEST_F(StoryMapTest, OpensOnTheNextStageWithTheLaterPagesLocked) {
  struct Case {
    int won;
    int page;
    int selected;
  };
  StartAtHome(session);
  // From none straight to all, so that a lock left over from the last opening shows.
  for (const Case& test :
       {Case{0, 0, 1}, Case{50, 4, 50}, Case{9, 0, 10}, Case{10, 1, 11}, Case{49, 4, 50}}) {
    SCOPED_TRACE(test.won);
    OpenAfter(test.won);
    EXPECT_EQ(session.Get("Pages").Require<PageSnapper>().Page(), test.page);
    EXPECT_EQ(Match().stagePlay, test.selected);
    EXPECT_TRUE(
        session.Get("Highlight").IsWithin(session.Get(fmt::format("Stage{}", test.selected))));
    for (int page = 0; page < 5; ++page) {
      // Lock names count pages from 1 while test.page counts from 0. With 49 wins, page 4 is the
      // last and no lock remains.
      EXPECT_EQ(session.Find(fmt::format("Page{}/Lock", page + 1)) != nullptr, page > test.page);
    }
  }
}

TEST_F(StoryMapTest, FightsTheChosenStageWhichMustBeWonOrNext) {
  StartAtHome(session);
  OpenAfter(6);
  Tap("Stage5");
  // Six wins make stage 7 the next one, so stage 8 is the first that cannot be reached.
  EXPECT_TRUE(hands.Obstacle(session.Get("Stage8")));
  // Left over on purpose, to see the start of the fight reset it to 0.
  Match().numberEnemyWin = 1;

  hands.Tap("StoryModeWindow/Fight");
  EXPECT_TRUE(hands.Obstacle(session.Get("StoryModeWindow/Fight"))) << "a second press";
  ASSERT_TRUE(session.WaitUntil([] { return !IsShown(ScreenIds::VSPanel); }, 5));
  EXPECT_EQ(session.GetWorld().SceneName(), "Gameplay");
  EXPECT_EQ(Match().stagePlay, 5);
  EXPECT_EQ(Match().enemyId, Manager().configStageEnemy.stageEnemies[4].characterSkinId);
  EXPECT_EQ(Match().numberEnemyWin, 0);
  EXPECT_EQ(Profile().countPlay, ReturningProfile().countPlay + 1);
}

TEST_F(StoryMapTest, ABossIsRedAndAMiniBossBlueEvenIfItIsBoth) {
  StartAtHome(session);
  std::vector<StageEnemy>& stages = Manager().configStageEnemy.stageEnemies;
  // Stage n is entry n - 1 here: entry 4 gets both marks for Stage5, and Stage10 is read from
  // entry 9 below.
  stages[4].isBoss = stages[4].isMiniBoss = true;
  OpenAfter(0);

  const auto& plain = session.Get("Stage1").Require<StageElement>();
  const auto& both = session.Get("Stage5").Require<StageElement>();
  const auto& boss = session.Get("Stage10").Require<StageElement>();
  EXPECT_FALSE(plain.frameBoss->IsActive());
  EXPECT_EQ(both.flag->sprite, both.flagBlue);
  EXPECT_EQ(boss.flag->sprite, boss.flagRed);
  EXPECT_EQ(boss.avatarBoss->sprite,
            Manager().configCharacterPrice.Find(stages[9].characterSkinId)->avatar);
}

TEST_F(StoryMapTest, NoSaveHoldsAPartOfAMilestoneWithoutItsClaim) {
  StartAtHome(session);
  OpenAfter(10);
  std::optional<UserData> halfWay;
  // The listener reads the save at the moment the gems change, halfway through the payout. A game
  // that ended there would come back with this profile, so the claim must be in it along with the
  // gold.
  RegisterListener(Manager(), EventID::ChangeGem, [&] { halfWay = SavedProfile(session); });
  Tap("Milestone1");

  ASSERT_TRUE(halfWay);
  EXPECT_EQ(halfWay->resources.front().number, 1000) << "the gold comes before the gems";
  // Claims are stored counting from 0, so Milestone1 is entry 0.
  EXPECT_EQ(halfWay->claimProgressStoryMode, std::vector{0});
}

}  // namespace
}  // namespace yard
