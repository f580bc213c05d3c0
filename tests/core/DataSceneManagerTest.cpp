/*
 * Checks how the match data picks an opponent for story, online, two-player and survival play.
 * Opponents are partly random, so Seen repeats a setup many times and collects the values one
 * member takes, which the tests compare with the full range expected. The tests share the `match`
 * object, and changes to its stage, level or mode carry over to the later steps of the same test.
 */
#include <set>

#include "Recorder.h"
#include "core/events/EventDispatcherExtension.h"
#include "support/GameTest.h"

namespace yard {
namespace {

using testing::ElementsAre;

class DataSceneManagerTest : public GameTest {
 protected:
  /// The values that `member` takes over many runs of `setUp`.
  std::set<int> Seen(int DataSceneManager::*member, const std::function<void()>& setUp) {
    std::set<int> values;
    // With 500 even draws, one given weapon out of 24 is missed with a chance of (23/24)^500, less
    // than one in a billion, so the exact sets below are stable.
    for (int i = 0; i < 500; ++i) {
      setUp();
      values.insert(match.*member);
    }
    return values;
  }

  DataSceneManager& match = Match();
};

TEST_F(DataSceneManagerTest, AStoryOpponentFollowsItsStage) {
  const auto henchman = [&] { match.SetEnemyStage(-1, 6, -1, -1); };
  EXPECT_THAT(Seen(&DataSceneManager::enemyId, henchman), ElementsAre(13, 14, 15));
  // Levels climb within a run of stages and then fall back: stage 10 draws 5 to 8, stage 11 draws
  // 1 to 4 again.
  match.stagePlay = 10;
  EXPECT_THAT(Seen(&DataSceneManager::aiLevel, henchman), ElementsAre(5, 6, 7, 8));
  match.stagePlay = 11;
  EXPECT_THAT(Seen(&DataSceneManager::aiLevel, henchman), ElementsAre(1, 2, 3, 4));
  // Reward rows count from zero, so stage 11 reads row 10.
  EXPECT_EQ(match.GetGold(), Manager().configStageReward.stageRewards[10].numberGold);

  const auto nextRound = [&] { match.UpdateWeapon(); };
  EXPECT_THAT(Seen(&DataSceneManager::weaponEnemyId, nextRound), ElementsAre(6));
  // A weapon of -1 is drawn afresh by each UpdateWeapon, whereas the 6 set above stayed fixed.
  match.SetEnemyStage(2, -1, 4, 5);
  EXPECT_EQ(Seen(&DataSceneManager::weaponEnemyId, nextRound).size(), 24);
  EXPECT_EQ(std::tie(match.wingEnemyId, match.petEnemyId), std::tuple(4, 5));
  EXPECT_EQ(match.namePlayer, "Pip");
  EXPECT_EQ(match.nameEnemy, "Sir Tin");
}

TEST_F(DataSceneManagerTest, AnOnlineOpponentIsRandomAndHasALevel) {
  match.modePlay = ModePlay::OnlineMatch;
  const auto firstOfRun = [&] {
    // The level is cleared before each draw because SetEnemyRandom keeps one that is already set,
    // as the 3 below shows.
    match.aiLevel = 0;
    match.SetEnemyRandom();
  };
  EXPECT_THAT(Seen(&DataSceneManager::aiLevel, firstOfRun), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  const std::set<int> wings = Seen(&DataSceneManager::wingEnemyId, firstOfRun);
  EXPECT_EQ(std::pair(*wings.begin(), *wings.rbegin()), std::pair(-1, 14));
  const std::set<int> pets = Seen(&DataSceneManager::petEnemyId, firstOfRun);
  EXPECT_EQ(std::pair(*pets.begin(), *pets.rbegin()), std::pair(-1, 7));

  match.aiLevel = 3;
  EXPECT_THAT(Seen(&DataSceneManager::aiLevel, [&] { match.SetEnemyRandom(); }), ElementsAre(3));
  EXPECT_THAT(match.namePlayer, testing::StrCaseEq("You"));
  EXPECT_THAT(match.nameEnemy, testing::MatchesRegex(".+ .+"));
  EXPECT_EQ(match.GetGold(), 500);
}

TEST_F(DataSceneManagerTest, PlayerTwoBringsTheSecondLoadout) {
  // Player one's loadout differs from the second in every item, so that neither stands for it.
  Profile().heroSelectedId = 1;
  Profile().weaponSelectedId = 7;
  Profile().wingSelectedId = 8;
  Profile().petSelectedId = 6;
  Profile().heroSelectedIdP2 = 3;
  Profile().weaponSelectedIdP2 = 4;
  Profile().wingSelectedIdP2 = 5;
  Profile().petSelectedIdP2 = 2;
  match.SetEnemyTwoPlayer();
  EXPECT_EQ(std::tie(match.nameEnemy, match.weaponEnemyId, match.wingEnemyId, match.petEnemyId),
            std::tuple("Hexie", 4, 5, 2));
}

TEST_F(DataSceneManagerTest, TheLastKillWinsASurvivalRoundForALivingPlayer) {
  Recorder above(GetWorld());
  match.SetMapSurvival();
  const int all = match.dataSurvival->allEnemy;
  // Reaching the full kill count with no health left must not announce a win.
  match.currentHpSurvival = 0;
  match.hasSurvivalShield = match.hasSurvivalAttack = true;
  match.SetNumberEnemyKill(all);
  EXPECT_EQ(above.Take(), "");

  // The reset has to bring the kill count back to zero and restore health, or the loop would not
  // win at exactly `all`.
  match.ResetSurvival();
  EXPECT_FALSE(match.hasSurvivalShield || match.hasSurvivalAttack);
  // One kill past the total shows that the win is announced when the count equals it and is not
  // repeated.
  for (int kill = 1; kill <= all + 1; ++kill) {
    match.SetNumberEnemyKill(match.NumberEnemyKill() + 1);
    EXPECT_EQ(above.Take(), kill == all ? "won;" : "");
  }
}

TEST_F(DataSceneManagerTest, FollowsTheControlSetting) {
  Store().SetInt("KeyControl", 1);
  Steps(1);
  EXPECT_EQ(match.settingHandPlay, SettingHandPlay::TwoHand);
  // After the start, a changed setting is taken up when ChangeSettingsHand is posted.
  Store().SetInt("KeyControl", 0);
  PostEvent(Manager(), EventID::ChangeSettingsHand);
  EXPECT_EQ(match.settingHandPlay, SettingHandPlay::OneHand);
}

}  // namespace
}  // namespace yard
