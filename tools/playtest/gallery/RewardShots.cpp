/*
 * Shows the reward popup with three items, then with each of four messages, and lastly the first
 * gift in its own window, taking a picture each time. One session serves them all, so each step
 * starts from the screen that the last one left.
 */
#include "core/GameManager.h"
#include "localization/Localization.h"
#include "playtest/gallery/Gallery.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

const Shot kRewards("rewards", "the reward popup and the first gift", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  UIController& router = UIController::Instance();
  router.ShowRewardPopup(
      {.items = std::vector<BaseItem>{
           {ItemType::Money, 0, 12345}, {ItemType::Character, 3, 1}, {ItemType::Weapon, 22, 1}}});
  gallery.Take("reward-popup");
  for (const char* key : {"no_internet_connect", "save_damaged", "save_failed", "save_too_long"}) {
    router.ShowRewardPopup({.message = Localized(key)});
    gallery.Take(fmt::format("notice-{}", key));
  }
  // The popup is never hidden between the notices, so the last one has to go before the gift
  // window is shown.
  router.HideRewardPopup();
  router.ShowRewardTutorialWindow({GameManager::Instance().configRewardTutorial.item});
  gallery.Take("first-gift");
});

}  // namespace

}  // namespace yard
