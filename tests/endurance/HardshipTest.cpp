/*
 * Plays the game through its screens while something is against it: no network, saves that fail or
 * are refused for their size, and windows of odd shapes. The tests check that the player is told
 * in the right words or that play goes on. BlockSaving switches the failure on and off by way of
 * fullDisk, and a change made through Manager then prompts a save.
 */
#include "localization/Localization.h"
#include "playtest/monkey/Brawl.h"
#include "playtest/monkey/Sights.h"
#include "playtest/monkey/WayHome.h"
#include "support/ExpectedErrors.h"
#include "support/FileFaults.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class HardshipTest : public ScreenTest {
 protected:
  void ExpectNotice(std::string_view key) {
    const auto isUp = [] { return IsShown(ScreenIds::RewardPopup); };
    ASSERT_TRUE(session.WaitUntil(isUp, 5));
    EXPECT_EQ(TextOf("RewardPopup/Message"),
              Localization::Current().LocalCultureInfo().ToUpper(Localized(key)));
    // Closed here, so that a later call cannot mistake this notice for its own.
    Tap("RewardPopup/Ok");
  }

  void AwaitFight() {
    ASSERT_TRUE(session.WaitUntil([&] { return IsFighting(session); }, 10));
  }

  /// File modes would not stop a test that is run by root.
  void BlockSaving(bool isBlocked) {
    if (isBlocked) {
      fullDisk.emplace();
    } else {
      fullDisk.reset();
    }
  }

  bool IsSaveFailureToldInGerman() const {
    return IsShown(ScreenIds::SaveFailedPanel) &&
           Localization::Current().LocalCultureInfo().FolderName() == "de" &&
           TextOf("SaveFailedPanel/Message") == Localized("save_failed");
  }

  // Saving fails while this holds a value. As a member of the derived class it is destroyed before
  // the session, so a test that stops halfway still ends the fault first.
  std::optional<FullDisk> fullDisk;
};

TEST_F(HardshipTest, WithNoNetworkItSaysSoAndTheStoryCanBePlayed) {
  session.platform.device.isOnline = false;
  StartAtHome(session);
  for (const char* button :
       {"RightHomePanel/Online", "RightHomePanel/Survival", "LeftHomePanel/Ranking"}) {
    Tap(button);
    ExpectNotice("no_internet_connect");
  }
  Tap("RightHomePanel/Play");
  Tap("StoryModeWindow/Fight");
  AwaitFight();
}

TEST_F(HardshipTest, WhenItCannotSaveItSaysSoPlaysOnAndSavesOnceItCan) {
  StartAtHome(session);
  const ExpectedErrors errors;
  session.failsOnError = false;
  BlockSaving(true);

  Manager().AddItem(ItemType::Pet, 5, 1);
  Manager().LoadScene(SceneName::Home);
  ExpectNotice("save_failed");
  EXPECT_TRUE(errors.Mention("Could not save"));

  BlockSaving(false);
  session.Restart();
  session.Wait(1);
  // The pet was added while saving failed, so finding it after the restart proves that the change
  // was kept and saved later.
  EXPECT_TRUE(Manager().IsOwnerItem(ItemType::Pet, 5));
  EXPECT_FALSE(IsShown(ScreenIds::RewardPopup));
}

TEST_F(HardshipTest, ASaveThatBeginsToFailIsToldAtOnceOverAFightThatGoesOn) {
  session.platform.device.language = SystemLanguage::German;
  StartAtHome(session);
  Tap("RightHomePanel/Online");
  AwaitFight();
  const ExpectedErrors errors;
  session.failsOnError = false;
  // Each call makes a change of its own, so that there is something new to save, and looks after a
  // single frame.
  const auto isToldAfterASave = [&] {
    Manager().AddItem(ItemType::Money, 0, 1);
    session.Frame();
    return IsShown(ScreenIds::SaveFailedPanel);
  };

  BlockSaving(true);
  ASSERT_TRUE(isToldAfterASave());
  EXPECT_TRUE(IsSaveFailureToldInGerman());
  EXPECT_EQ(hands.Obstacle(session.Get("BattlePanel/Pause")), std::nullopt);
  // Long enough for the panel to go away, since the check after it could not tell an old panel
  // from a new one.
  session.Wait(6);
  EXPECT_TRUE(IsFighting(session));
  EXPECT_FALSE(isToldAfterASave()) << "told again while it still fails";

  BlockSaving(false);
  // This success has to come between the two failures, as it is what allows the panel to show
  // again.
  EXPECT_FALSE(isToldAfterASave());
  BlockSaving(true);
  EXPECT_TRUE(isToldAfterASave()) << "not told when it fails again after a success";
  BlockSaving(false);
}

TEST_F(HardshipTest, ASaveRefusedForItsSizeSaysSo) {
  StartAtHome(session);
  const ExpectedErrors errors;
  session.failsOnError = false;
  UserData& profile = Manager().userData;
  // Makes the profile too long to save by repeating its first entry, so the list must not be
  // empty.
  profile.fakeRankSurvival.resize(20'000, profile.fakeRankSurvival.front());
  Manager().AddItem(ItemType::Money, 0, 1);
  session.Frame();
  EXPECT_TRUE(IsShown(ScreenIds::SaveFailedPanel));
  EXPECT_EQ(TextOf("SaveFailedPanel/Message"), Localized("save_too_long"));
  Manager().LoadScene(SceneName::Home);
  ExpectNotice("save_too_long");
}

TEST_F(HardshipTest, ASaveThatFailsAsTheGameFirstStartsIsToldInThePlayersLanguage) {
  session.platform.device.language = SystemLanguage::German;
  const ExpectedErrors errors;
  session.failsOnError = false;
  // Set before Start, so that the very first save already fails.
  BlockSaving(true);
  session.Start();
  EXPECT_TRUE(session.WaitUntil([&] { return IsSaveFailureToldInGerman(); }, 2));
  BlockSaving(false);
}

TEST_F(HardshipTest, AFightGoesOnInAWindowOfAnyShape) {
  StartAtHome(session);
  Tap("RightHomePanel/Online");
  AwaitFight();
  for (const Vec2 size : {Vec2{400, 900}, Vec2{2000, 300}, Vec2{320, 180}}) {
    // The stick is pushed before the window changes, so the layout moves while it is in use.
    hands.PushStick("LeftJoystick", {1, 0});
    session.Resize(size);
    EXPECT_TRUE(IsFighting(session));
    EXPECT_EQ(hands.Obstacle(session.Get("BattlePanel/Pause")), std::nullopt);
    Brawl(session, 0.5, 1);
    session.TakePicture();
  }
  SteerHome(session);
}

}  // namespace
}  // namespace yard
