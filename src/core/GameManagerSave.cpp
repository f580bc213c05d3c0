#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "core/profile/ProfileText.h"
#include "core/profile/RepairProfile.h"
#include "engine/base/Log.h"
#include "engine/content/ContentError.h"
#include "engine/platform/Preferences.h"

namespace yard {
namespace {

/// None when the text is damaged.
std::optional<UserData> TryRead(const std::string& text, std::string_view what) {
  try {
    return text.empty() ? UserData() : ReadProfile(text);
  } catch (const std::exception& error) {
    LogWarning("{} is damaged: {:.200}", what, error.what());
    return std::nullopt;
  }
}

UserData Recover(Preferences& store) {
  store.SetAside(NameConstants::UserData);
  const std::string lastGood = store.GetLastGoodString(NameConstants::UserData);
  const std::optional<UserData> profile = TryRead(lastGood, "The last copy of the save");
  // At once, or saving a setting would carry the damaged text into the last good copy.
  store.SetString(NameConstants::UserData, profile ? lastGood : "");
  store.Flush();
  return profile.value_or(UserData());
}

}  // namespace

UserData GameManager::LoadUserData() {
  if (!hasTables) throw ContentError("The save is left alone, as the tables did not load");
  auto& store = GetWorld().Get<Preferences>();
  const std::optional<UserData> stored =
      TryRead(store.GetString(NameConstants::UserData), "The save");
  hasDamagedSaveNotice = !stored || store.WasDamaged();
  UserData profile = stored ? *stored : Recover(store);
  RepairProfile(profile, *this, GetRandom());
  hasLoadedUserData = true;
  return profile;
}

void GameManager::SaveUserData() {
  if (!hasLoadedUserData) return;
  std::string text = WriteProfile(userData, GetWorld().Get<Clock>());
  // Better the last copy than one that the next start would refuse.
  if (text.size() > kMostProfileBytes) {
    LogError("The profile is not saved: at {} bytes, it could not be read back", text.size());
    return;
  }
  auto& store = GetWorld().Get<Preferences>();
  store.SetString(NameConstants::UserData, std::move(text));
  store.Flush();
}

}  // namespace yard
