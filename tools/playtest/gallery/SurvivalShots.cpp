/*
 * Sets up a survival match by hand and photographs it a second after the scene loads. It then sets
 * the health and round numbers directly and shows the panel between rounds for each, so no round
 * has to be won.
 */
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/harness/AdViewer.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

const Shot kSurvival("survival", "a wave, and both views between rounds", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  GameManager::Instance().AddItem(ItemType::Character, 3, 1);
  DataSceneManager& match = DataSceneManager::Instance();
  match.modePlay = ModePlay::Survival;
  match.SetPlayer(0, 0, -1, -1);
  match.SetMapSurvival();
  GameManager::Instance().LoadScene(SceneName::Gameplay);
  gallery.session.Wait(1);
  gallery.Take("survival-wave");

  // The cards are drawn at random: a few draws show them all.
  match.currentHpSurvival = 62;
  for (const int round : {2, 3, 6, 9}) {
    match.roundSurvival = round;
    UIController::Instance().ShowRegenHealthPanel();
    // Returns at once when no interstitial is up, so the loop need not know which rounds bring
    // one.
    AdViewer(gallery.session).Dismiss();
    gallery.Take(fmt::format("survival-before-round-{}", round));
  }
});

}  // namespace
}  // namespace yard
