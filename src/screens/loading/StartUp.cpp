/*
 * Holds the start-up steps, which share the one GameManager and its user data. InitManagers has to
 * come first, because the later steps read the profile that it loads. A timestamp tells a set-up
 * profile from a new one, the unlock flags top up what is owned from the price tables, and the
 * language comes from the saved name or the device.
 */
#include "screens/loading/StartUp.h"

#include <chrono>

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "core/UtilityGame.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/FirstItems.h"
#include "core/sound/AudioClipManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "localization/Locale.h"
#include "localization/Localization.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"

namespace yard {
namespace {

// Compares counts, so a full collection costs no grants. Once a row is missing, every row is
// added, the owned ones too: with 24 rows and 23 owned, AddItem runs 24 times.
void GrantAllIfAnyIsMissing(ItemType type) {
  GameManager& manager = GameManager::Instance();
  const std::vector<ItemConfig>& rows = manager.PriceTable(type)->itemConfigs;
  if (manager.CountOwnerItemsListed(type) >= rows.size()) return;
  for (const ItemConfig& row : rows) manager.AddItem(type, row.id, 1);
}

}  // namespace

void InitManagers() {
  GameManager& manager = GameManager::Instance();
  manager.Init();
  manager.userData = manager.LoadUserData();
  EventDispatcher::Instance().Init();
  AudioClipManager::Instance().Init();
  AdsManager::Instance().Init();
  AnalyticsManager::Instance().Init();
  DataSceneManager::Instance().Init();
  NotificationManager::Instance().Init();
}

void SetUpNewProfile() {
  GameManager& manager = GameManager::Instance();
  // The stamp doubles as the mark of a set-up profile: with one in place, none of the ranks and
  // grants below are made again.
  if (manager.userData.HasCreatedTimestamp()) return;
  const UtcTime now = manager.GetWorld().Get<Clock>().UtcNow();
  // Whole seconds since the epoch; the floor drops the fraction, so 10.9 is stored as 10.
  manager.userData.createdTimestamp =
      std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  manager.FakeRankCampaign();
  manager.FakeRankSurvival();
  manager.CreateRankSurvival();
  manager.CreateRankCampaign();
  for (const BaseItem& item : kFirstItems) manager.AddItem(item);
}

void CheckUnlockAllWeapon() {
  if (GameManager::Instance().userData.isUnlockAllWeapon) GrantAllIfAnyIsMissing(ItemType::Weapon);
}

void CheckUnlockAllCharacter() {
  if (GameManager::Instance().userData.isUnlockAllCharacter) {
    GrantAllIfAnyIsMissing(ItemType::Character);
  }
}

void SetupLanguage() {
  GameManager& manager = GameManager::Instance();
  const World& world = manager.GetWorld();
  manager.localization = &Localization::Current();

  const std::string setting = world.Get<Preferences>().GetString(NameConstants::LanguageSetting);
  std::optional<SystemLanguage> language = EnumFromName<SystemLanguage>(setting);
  // An empty setting falls back to the device's language, or to English if the game lacks that
  // one. A saved name that the enum does not know leaves the optional empty, and then no culture
  // is set here.
  if (setting.empty()) {
    const SystemLanguage ofDevice = world.Get<Device>().Language();
    language = manager.IsSupportLanguage(ofDevice) ? ofDevice : SystemLanguage::English;
  }
  if (language) {
    manager.localization->SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(*language));
  }
}

void AddTestStage() {
  GameManager& manager = GameManager::Instance();
  // The bound is exclusive: a MaxStage of 5 would pass stages 1 to 4.
  for (int stage = 1; stage < UtilityGame::MaxStage; ++stage) manager.AddPassStage(stage);
  manager.SaveUserData();
}

}  // namespace yard
