/*
 * Stages the screens around a match: the tutorial, the versus panel, the fight's display with its
 * windows, the save notice and the results. Most shots load a round through BeginRound and then
 * call BattleManager or the router directly, so no blow has to be fought out. Waits add up from
 * one picture to the next, and each step relies on the screen that the last one left.
 */
#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "engine/platform/Preferences.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/harness/AdViewer.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

/// Loads a round, and runs until the fighters have landed.
void BeginRound(Gallery& gallery, ModePlay mode) {
  DataSceneManager& match = DataSceneManager::Instance();
  // Everything about the match is set before LoadScene, so that the scene starts with it. Only
  // survival needs a map layout chosen here as well.
  match.modePlay = mode;
  match.stagePlay = 1;
  match.SetPlayer(0, 0, -1, -1);
  match.SetEnemyStage(4, 1, -1, -1);
  if (mode == ModePlay::Survival) match.SetMapSurvival();
  GameManager::Instance().LoadScene(SceneName::Gameplay);
  gallery.session.Wait(2.5);
}

void ShootTutorial(Gallery& gallery, const std::string& choice, std::string_view name) {
  // Looks for the button that is tapped below, so the tap cannot come before it is there.
  const auto isOffered = [&] { return gallery.session.Find(choice) != nullptr; };
  if (!gallery.session.WaitUntil(isOffered, 5)) throw PlaytestFailure("no choice of controls");
  gallery.Take("control-choice");
  gallery.hands.Tap(choice);
  gallery.Take(name, 1.35);
}

const Shot kTutorial("tutorial", "the choice of controls, and both guides", [](Gallery& gallery) {
  gallery.session.Start();
  ShootTutorial(gallery, "OneHand/Choose", "guide-one-hand");
  // The second guide needs a game in which the controls have yet to be chosen, so the session is
  // restarted between the two.
  gallery.session.Restart();
  ShootTutorial(gallery, "TwoHand/Choose", "guide-two-hands");
});

const Shot kVersus("versus", "the versus panel, before and after the search", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  DataSceneManager& match = DataSceneManager::Instance();
  match.modePlay = ModePlay::OnlineMatch;
  match.SetEnemyRandom();
  UIController::Instance().ShowVSPanel();
  gallery.Take("versus-search", 0.47);
  // Counts on from the picture before: 0.47 + 0.7 puts this 1.17 seconds after the panel is shown.
  gallery.Take("versus", 0.7);
});

const Shot kFight("fight", "the fight's display, and the windows over it", [](Gallery& gallery) {
  // Stored before the game starts, so that it starts with this setting. The pause window switches
  // to one hand later on.
  gallery.session.GetPreferences().SetInt(NameConstants::HandSetting, 1);
  StartAtHome(gallery.session);
  UIController& router = UIController::Instance();
  BeginRound(gallery, ModePlay::StoryMode);
  // Needs no time of its own, because BeginRound has already waited for the fighters to land.
  gallery.Take("hud", 0);
  router.ShowPauseWindow();
  gallery.Take("pause");
  gallery.hands.Tap("PauseWindow/OneHand");
  gallery.hands.Tap("PauseWindow/Resume");
  router.ShowTryWeapon(GameManager::Instance().GetRandomTryWeapon());
  gallery.Take("try-weapon");
  gallery.hands.Tap("TryWeaponWindow/Close");
  // Ends the round by decree, with the player as its winner. The picture and the wait after it
  // leave 1.3 seconds before the next round is loaded.
  BattleManager::Instance().FinishRound(true);
  gallery.Take("round-won", 0.8);
  gallery.session.Wait(0.5);

  BeginRound(gallery, ModePlay::TwoPlayer);
  BattleManager::Instance().FinishRound(false);
  gallery.Take("hud-two-players", 0.8);
  gallery.session.Wait(0.5);
  BeginRound(gallery, ModePlay::TwoPlayer);
  BattleManager::Instance().FinishRound(true);
  gallery.Take("blue-wins", 0.8);
  gallery.session.Wait(0.5);
  BeginRound(gallery, ModePlay::Survival);
  gallery.Take("hud-survival");
  // Opens the results directly, without the survival run having ended.
  router.ShowEndGameWindow({.isWin = true});
  gallery.Take("survival-over", 2.5);
});

const Shot kSaveFailed("save-failed",
                       "the notice of a failed save, at home, over a fight and over a window",
                       [](Gallery& gallery) {
                         StartAtHome(gallery.session);
                         UIController& router = UIController::Instance();
                         router.ShowSaveFailedPanel();
                         gallery.Take("save-failed-home", 0.5);
                         BeginRound(gallery, ModePlay::StoryMode);
                         router.ShowSaveFailedPanel();
                         gallery.Take("save-failed-fight", 0.5);
                         // Opened first, so that the notice is shown over a window and not just
                         // over the fight.
                         router.ShowPauseWindow();
                         router.ShowSaveFailedPanel();
                         gallery.Take("save-failed-pause", 0.5);
                         // As a save refused for its size tells it.
                         gallery.session.Get("SaveFailedPanel/Message")
                             .Require<LocalizeHelper>()
                             .SetKey("save_too_long");
                         gallery.Take("save-too-long-pause", 0.5);
                       });

const Shot kMatchEnd("match-end", "the revive offer and the results", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  BeginRound(gallery, ModePlay::StoryMode);
  // Gives the enemy a win beforehand, so that this one lost round leads on to the revive offer and
  // the lost match.
  DataSceneManager::Instance().numberEnemyWin = 1;
  BattleManager::Instance().FinishRound(false);
  gallery.Take("round-lost", 0.8);
  // Comes 4.8 seconds after the end of the round, when the offer is up.
  gallery.Take("revive", 4);
  gallery.hands.Tap("NoThanks");
  gallery.Take("match-lost", 2.5);
  gallery.hands.Tap("EndGameWindow/Next");
  const AdViewer ads(gallery.session);
  ads.Dismiss();
  // The same 2.5 seconds that BeginRound allows, this time for the round that Next leads to.
  gallery.session.Wait(2.5);

  // Set only once the new round is running, so that winning it also wins the match.
  DataSceneManager::Instance().numberPlayerWin = 1;
  BattleManager::Instance().FinishRound(true);
  gallery.session.Wait(3.5);
  // An interstitial may cover the results, so it is cleared away before they are pictured.
  ads.Dismiss();
  gallery.Take("match-won", 2.5);
  gallery.hands.Tap("EndGameWindow/Triple");
  // The gold is tripled for watching an ad, so the picture has to wait until that is over.
  ads.Watch();
  gallery.Take("triple-gold", 0.6);
});

// The language page is reached by a tap in the window that the first picture shows.
const Shot kSettings("settings", "both pages of the settings", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  UIController::Instance().ShowSettingWindow();
  gallery.Take("settings");
  gallery.hands.Tap("SettingsWindow/Language");
  gallery.Take("settings-languages");
});

}  // namespace
}  // namespace yard
