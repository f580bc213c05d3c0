/*
 * Drives the screens around a match: the battle panel, pause, versus panel, result window and
 * weapon offers. Begin fills in the match state and loads the gameplay scene from it. End then
 * posts a finished result instead of fighting for one, and TapNext leaves the result window. Tests
 * that need a live fighter press keys and read the effect from sounds played or from FighterProbe.
 */
#include "battle/match/BattleManager.h"
#include "core/NameConstants.h"
#include "core/UtilityGame.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/animator/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/platform/Preferences.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/harness/AdViewer.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

/// A round with a sword in hand, in which the other side keeps still.
class MatchScreensTest : public ScreenTest {
 protected:
  // The match state has to be complete before the scene loads, since the round is built from it.
  // The short wait comes before FighterProbe is asked for the right fighter. In Survival that
  // fighter's controller is left running.
  void Begin(ModePlay mode, int stage = 1) {
    Match().modePlay = mode;
    Match().stagePlay = stage;
    Match().SetPlayer(0, 0, -1, -1);
    Match().SetEnemyStage(2, 0, -1, -1);
    if (mode == ModePlay::Survival) Match().SetMapSurvival();
    Manager().LoadScene(SceneName::Gameplay);
    session.Wait(0.1);
    if (mode != ModePlay::Survival) FighterProbe::Right().Controller().SetEnabled(false);
  }

  // Any advertisement is dismissed before settling, so the result window is free to be read and
  // tapped when this returns.
  void End(const EndGameProperties& result) {
    PostEvent(BattleManager::Instance(), EventID::EndGame, result);
    AdViewer(session).Dismiss();
    Settle();
  }

  void TapNext() {
    session.Wait(2.4);
    Tap("EndGameWindow/Next");
  }

  // An empty answer from Obstacle means that nothing stands in the way of a tap. Gives up and
  // returns false after 30 seconds.
  bool BecomesUsable(std::string_view name) {
    return session.WaitUntil([&] { return !hands.Obstacle(session.Get(name)); }, 30);
  }

  int TimesPlayed(std::string_view clip) const {
    return session.GetWorld().Get<SoundManager>().TimesPlayed(clip);
  }
};

// The versus panel would cover the pause window, and wait for ever for time to go on.
TEST_F(MatchScreensTest, APauseInTheLastFrameBeforeTheVersusPanelHoldsItBack) {
  StartAtHome(session);
  Begin(ModePlay::StoryMode);
  Settle();
  BattleManager::Instance().CheckEndGame();
  // Stops one frame short of the two seconds after which the panel is due. Escape is then pressed
  // in the very frame that would have shown it, so pause and panel compete.
  session.Wait(2 - Session::kFrameSeconds);
  ASSERT_FALSE(IsShown(ScreenIds::VSPanel));
  hands.SetKey("Escape", true);
  session.Frame();
  EXPECT_TRUE(IsShown(ScreenIds::PauseWindow));
  EXPECT_FALSE(IsShown(ScreenIds::VSPanel));

  Tap("PauseWindow/Resume");
  // The panel was held back and not dropped: it comes as soon as the pause is over.
  EXPECT_TRUE(IsShown(ScreenIds::VSPanel));
}

TEST_F(MatchScreensTest, TheKeysAttackAndJumpOnlyWhileTheFighterCan) {
  // Stored before the game starts, so that the match begins with this setting already in force.
  session.GetPreferences().SetInt(NameConstants::HandSetting, 1);
  StartAtHome(session);
  Begin(ModePlay::StoryMode);
  EXPECT_EQ(hands.Obstacle(session.Get("BattlePanel/Attack")), "disabled");

  int uses = 0;
  // Both pairs of keys must do the same. The play counts run on over the loop, so each sound is
  // expected once after the first pair and twice after the second.
  for (const auto& [attack, jump] : {std::pair{"Space", "K"}, {"J", "Left Shift"}}) {
    SCOPED_TRACE(attack);
    ++uses;
    ASSERT_TRUE(BecomesUsable("BattlePanel/Attack"));
    session.Wait(5);  // The sword's meter fills after its cool-down.
    Press(attack);
    session.Wait(0.1);
    EXPECT_EQ(TimesPlayed("PowerSword"), uses);
    session.Wait(3);
    ASSERT_TRUE(BecomesUsable("BattlePanel/Jump"));
    Press(jump);
    session.Wait(0.3);
    // Pressed 0.3 seconds after the first jump, while the fighter is still off the ground, so the
    // count of jump sounds must not grow.
    Press(jump);
    EXPECT_EQ(TimesPlayed("Jump"), uses) << "there is no second jump in the air";
  }
}

TEST_F(MatchScreensTest, TwoPlayersHaveTwoSticksAndNoChoiceOfControls) {
  StartAtHome(session);
  Begin(ModePlay::TwoPlayer);
  EXPECT_TRUE(session.Find(NameConstants::RightJoystick));
  Tap("BattlePanel/Pause");
  EXPECT_FALSE(session.Find("PauseWindow/Controls"));

  Tap("PauseWindow/Off");
  EXPECT_EQ(session.GetWorld().Get<SoundManager>().MusicVolume(), 0);
  EXPECT_EQ(session.GetWorld().Get<SoundManager>().SoundVolume(), 0);
}

TEST_F(MatchScreensTest, SurvivalCountsKillsInPlaceOfRoundWins) {
  StartAtHome(session);
  // Set ahead of Begin, because the counter shows the round that the scene was started with.
  Match().roundSurvival = 4;
  Begin(ModePlay::Survival);
  EXPECT_FALSE(session.Find("BattlePanel/Score"));
  EXPECT_FALSE(session.Find(NameConstants::RightJoystick));
  EXPECT_EQ(TextOf("Counters/Round/Number"), "Round : 4");

  // Setting the number alone is not what is tested: the event tells the counter to show it. The
  // total after the slash comes from the survival data of the round.
  Match().SetNumberEnemyKill(2);
  PostEvent(Match(), EventID::EnemySurvivalDead);
  EXPECT_EQ(TextOf("Counters/Kills/Number"),
            fmt::format("Enemies : 2/{}", Match().dataSurvival->allEnemy));
}

TEST_F(MatchScreensTest, SurvivalAndTwoPlayersPayButPassNoStage) {
  StartAtHome(session);
  Begin(ModePlay::Survival, 0);
  // A win in either mode pays 200, which makes 200 here and 400 after the two-player match below.
  End({true, 7, 0});
  EXPECT_EQ(TextOf("Result/Score/Number"), "7-0");
  EXPECT_EQ(Manager().GetResourceGold(), 200);
  TapNext();
  EXPECT_EQ(session.GetWorld().SceneName(), "Home");
  EXPECT_TRUE(IsShown(ScreenIds::StoryModeWindow));
  CloseWindows(session);

  // A real stage number is given on purpose, so that an empty list of stages at the end shows that
  // the mode, and not a missing stage, kept the win from being recorded.
  Begin(ModePlay::TwoPlayer, 3);
  End({true, 1, 2});
  EXPECT_EQ(Manager().GetResourceGold(), 400);
  TapNext();
  // Leaves time for a versus panel to turn up, as the check that there is none would otherwise
  // pass too early.
  session.Wait(2);
  EXPECT_FALSE(IsShown(ScreenIds::VSPanel));
  EXPECT_EQ(Profile().countPlay, ReturningProfile().countPlay) << "such a match is not counted";
  EXPECT_TRUE(SavedProfile(session).stageDatas.empty());
}

TEST_F(MatchScreensTest, AReplayAddsAStarAndLeadsToTheFirstStageNotWon) {
  StartAtHome(session);
  // With stages 1 to 7 won, replaying stage 2 leads on to 8 and not to 3. With every stage won
  // there is none left to win, so the last one is chosen again.
  for (const auto& [won, next] :
       {std::pair{7, 8}, {UtilityGame::MaxStage, UtilityGame::MaxStage}}) {
    Profile().stageDatas.clear();
    for (int stage = 1; stage <= won; ++stage) Profile().stageDatas.push_back({stage, 1});
    Begin(ModePlay::StoryMode, 2);
    End({true, 2, 0});
    // Stage 2 sits at index 1. It was stored with one star, and the 2-0 win raises it to two.
    EXPECT_EQ(SavedProfile(session).stageDatas.at(1).star, 2);
    EXPECT_TRUE(session.Find("Stars/Second/Earned"));
    TapNext();
    EXPECT_EQ(Match().stagePlay, next);
    session.Wait(2);
  }
}

TEST_F(MatchScreensTest, EachOfferShowsItsWeaponAndLendsThatOne) {
  StartAtHome(session);
  Begin(ModePlay::StoryMode);
  const ConfigItemPrice& weapons = Manager().configWeaponPrice;
  // Three ids that are far apart, so a card that used its own position instead of its weapon's id
  // would show the wrong name or icon.
  Router().ShowTryWeapon({*weapons.Find(5), *weapons.Find(9), *weapons.Find(14)});
  Settle();
  for (const auto& [card, id] : {std::pair{"First", 5}, {"Second", 9}, {"Third", 14}}) {
    EXPECT_EQ(TextOf(fmt::format("{}/Name", card)), weapons.Find(id)->name) << card;
    EXPECT_EQ(SpriteOf(fmt::format("{}/Tile/Icon", card)), weapons.Find(id)->avatar) << card;
  }
  // The middle card is taken, because a fault that always lent the first or the last offer would
  // go unseen with those.
  Tap("Second/Try");
  AdViewer(session).Watch();
  Settle();
  EXPECT_EQ(FighterProbe::Left().HeldWeapon().GetWeaponStats().id, 9);
}

TEST_F(MatchScreensTest, TheVersusPanelPartsOnItsEventAndStaysShown) {
  StartAtHome(session);
  Router().ShowVSPanel();
  // The event only sets the closing animation going. The panel stays shown, so code that waits for
  // it to disappear must not rely on this event alone.
  PostEvent(Match(), EventID::CloseVS);
  EXPECT_EQ(session.Get(ScreenIds::VSPanel).Require<Animator>().CurrentState(), "Close");
  EXPECT_TRUE(IsShown(ScreenIds::VSPanel));
}

}  // namespace
}  // namespace yard
