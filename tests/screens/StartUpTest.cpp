/*
 * Starts whole sessions under different saves, clocks and device languages and checks which scene
 * they reach and what the profile then holds. Many of the tests start twice on the same storage:
 * the first run writes the profile, the second must find it and leave it as it was. What a
 * start-up reads, such as the clock, the language setting or the save file, is therefore put in
 * place before the start.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/NameConstants.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Interface.h"
#include "localization/Localization.h"
#include "screens/loading/LoadingScreenWindow.h"
#include "support/ExpectedErrors.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class StartUpTest : public ScreenTest {
 protected:
  void AwaitScene(std::string_view name) {
    // A failed ASSERT leaves just this helper, so the test goes on after a timeout and its next
    // checks run in the wrong scene.
    ASSERT_TRUE(session.WaitUntil([&] { return session.GetWorld().SceneName() == name; }, 2));
  }
};

TEST_F(StartUpTest, TheFirstStartSetsTheProfileUpOnceAndLeadsToTheTutorial) {
  session.Start();
  AwaitScene("Gameplay");
  EXPECT_FALSE(IsShown(ScreenIds::LoadingScreenWindow));
  EXPECT_TRUE(IsShown(ScreenIds::VSPanel));
  EXPECT_EQ(std::tuple(Match().enemyId, Match().weaponEnemyId, Match().wingEnemyId),
            std::tuple(3, 4, 3));
  // The two waits bracket the change from the versus panel to the tutorial: not yet at 1.4, done
  // at 1.6.
  session.Wait(1.4);
  EXPECT_FALSE(IsShown(ScreenIds::TutorialChooseControlWindow));
  session.Wait(0.2);
  EXPECT_FALSE(IsShown(ScreenIds::VSPanel));
  EXPECT_TRUE(IsShown(ScreenIds::TutorialChooseControlWindow));

  const UserData first = SavedProfile(session);
  EXPECT_GT(first.createdTimestamp, 0);
  EXPECT_EQ(first.weapons,
            (std::vector<BaseItem>{{ItemType::Weapon, 0, 1}, {ItemType::Weapon, 2, 1}}));
  EXPECT_EQ(first.heroes, (std::vector<BaseItem>{{ItemType::Character, 0, 1}}));
  EXPECT_EQ(first.fakeRankSurvival.size(), 30);
  EXPECT_TRUE(first.rankCampaign && first.rankSurvival);

  // The second start leads to the same scene, but the creation stamp and the weapons must be those
  // of the first; setting the profile up again would replace the stamp.
  session.Restart();
  AwaitScene("Gameplay");
  EXPECT_EQ(Profile().createdTimestamp, first.createdTimestamp);
  EXPECT_EQ(Profile().weapons, first.weapons);
}

TEST_F(StartUpTest, AFirstStartIsNotRepeatedWhateverTheClockSaid) {
  using std::chrono::seconds;
  // A stamp before 1970 and one of exactly 0 are both valid creation times. Code that took a stamp
  // of zero or less for a missing profile would set it up again on the restart.
  for (const seconds stamp : {seconds(-14182940), seconds(0)}) {
    SCOPED_TRACE(stamp.count());
    session.platform.clock.now = UtcTime(stamp);
    StartAtHome(session);
    const UserData first = SavedProfile(session);
    EXPECT_EQ(first.createdTimestamp, stamp.count());

    session.Restart();
    AwaitScene("Home");
    EXPECT_EQ(Profile().createdTimestamp, first.createdTimestamp);
    EXPECT_EQ(Profile().weapons, first.weapons);
    EXPECT_EQ(Profile().fakeRankCampaign, first.fakeRankCampaign);
    session.Quit();
  }
}

TEST_F(StartUpTest, AnUnlockOfEverythingGrantsOnlyWhileSomethingIsMissing) {
  UserData profile = ReturningProfile();
  profile.isUnlockAllCharacter = true;
  StartAtHome(session, profile);
  const std::vector<BaseItem> heroes = Profile().heroes;
  EXPECT_EQ(heroes.size(), Manager().configCharacterPrice.itemConfigs.size());
  // The unlock also adds one to the hero that was owned already, which is why its number is 2. The
  // comparison after the restart relies on this: another grant would raise the numbers again.
  EXPECT_EQ(heroes.front().number, 2);
  EXPECT_EQ(Profile().weapons.size(), 2);

  session.Restart();
  AwaitScene("Home");
  EXPECT_EQ(Profile().heroes, heroes);
}

TEST_F(StartUpTest, TheLanguageIsTheSavedOneOrElseTheDevices) {
  // A saved language wins over the device's, as French does on a Japanese device. A saved name
  // that is not known leads to English, not to the language of the device.
  const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
      {"", SystemLanguage::Arabic, "en"},
      {"", SystemLanguage::Japanese, "ja"},
      {"French", SystemLanguage::Japanese, "fr"},
      {"Klingon", SystemLanguage::Japanese, "en"}};
  for (const auto& [setting, ofDevice, culture] : cases) {
    session.platform.device.language = ofDevice;
    session.GetPreferences().SetString(NameConstants::LanguageSetting, setting);
    StartAtHome(session);
    EXPECT_EQ(Localization::Current().LocalCultureInfo().name, culture) << setting;
    // The interface keeps its own language value, which must follow the one that the localization
    // chose.
    EXPECT_EQ(session.GetWorld().Use<Interface>().language, culture) << setting;
    session.Quit();
  }
}

TEST_F(StartUpTest, ADamagedSaveIsMentionedOnOneVisitOnly) {
  StartAtHome(session);
  session.Quit();
  // As if from outside the game, so that the last good copy stays good.
  std::ofstream(session.Folder().Path() / "preferences.json") << "{ torn";
  const ExpectedErrors errors;
  // The damaged file is reported as an error, which would otherwise fail the session.
  session.failsOnError = false;
  session.Start();
  AwaitScene("Home");
  EXPECT_THAT(TextOf("RewardPopup/Message"), testing::HasSubstr("DAMAGED"));

  Tap("RewardPopup/Ok");
  // Home is loaded again within the same run; the notice belongs to the first visit and must not
  // return.
  Manager().LoadScene(SceneName::Home);
  Settle();
  EXPECT_FALSE(IsShown(ScreenIds::RewardPopup));
}

TEST_F(StartUpTest, TheBarFillsInItsThirtyFourthStepWhileTheFightersCanRunAndAttack) {
  session.Start();
  ASSERT_TRUE(session.WaitUntil([&] { return session.Find(ScreenIds::LoadingScreenWindow); }, 1));
  const auto& window = session.Get(ScreenIds::LoadingScreenWindow).Require<LoadingScreenWindow>();
  window.Attack();
  EXPECT_EQ(window.characterRight->Playing(0), "runAttack");
  window.Run();
  EXPECT_EQ(window.characterLeft->Playing(0), "run");

  // The exact comparison catches the first step alone. At 0.03 a step, 33 steps make 0.99 and the
  // 34th passes 1.
  ASSERT_TRUE(session.WaitUntil([&] { return window.fill->fillAmount == 0.03f; }, 1));
  // Runs 33 frames, after which the window must still be up; the next frame finds the bar at
  // exactly 1 and the window closed.
  for (int frame = 1; frame < 34; ++frame) session.Frame();
  EXPECT_TRUE(window.IsShown());
  session.Frame();
  EXPECT_EQ(window.fill->fillAmount, 1);
  EXPECT_FALSE(window.IsShown());
}

}  // namespace
}  // namespace yard
