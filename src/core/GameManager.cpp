#include "core/GameManager.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/Upcalls.h"
#include "core/time/TimeManager.h"
#include "engine/content/ComponentType.h"

namespace yard {

constexpr int kTargetFrameRate = 60;

YARD_COMPONENT(GameManager)

void GameManager::OnCreate() {
  ConfigTables::operator=(ConfigTables::Load(GetWorld().GetResources()));
}

void GameManager::Init() {
  systemLanguages = {
      {"en", "English", SystemLanguage::English},
      {"vi", "Tiếng Việt", SystemLanguage::Vietnamese},
      {"pt", "Português", SystemLanguage::Portuguese},
      {"th", "ไทย", SystemLanguage::Thai},
      {"zhcn", "简体中文", SystemLanguage::ChineseSimplified},
      {"ko", "한국어", SystemLanguage::Korean},
      {"ja", "日本語", SystemLanguage::Japanese},
      {"de", "Deutsch", SystemLanguage::German},
      {"it", "Italia", SystemLanguage::Italian},
      {"es", "Español", SystemLanguage::Spanish},
      {"id", "Indonesia", SystemLanguage::Indonesian},
      {"ru", "Русский", SystemLanguage::Russian},
      {"fr", "Français", SystemLanguage::French},
      {"tr", "Türkiye", SystemLanguage::Turkish},
      {"pl", "Język polski", SystemLanguage::Polish},
      {"nl", "Nederlands", SystemLanguage::Dutch},
      {"zhtw", "繁體中文", SystemLanguage::ChineseTraditional},
  };
  Time().targetFrameRate = kTargetFrameRate;
}

bool GameManager::IsSupportLanguage(SystemLanguage language) const {
  return std::ranges::count(systemLanguages, language, &Language::systemLanguage) > 0;
}

void GameManager::LoadScene(SceneName sceneName, std::function<void()> callback, float delay) {
  GetWorld().LoadScene(EnumName(sceneName));
  StartRoutine(AwaitScene(std::move(callback), delay));
}

Routine GameManager::AwaitScene(std::function<void()> callback, float delay) {
  while (GetWorld().IsLoadingScene()) co_await NextFrame();
  Extensions::DelayMethod(*this, delay, std::move(callback));
}

void GameManager::OnApplicationPause(bool isPaused) {
  if (!isPaused) return;
  SaveUserData();
  if (auto* reminders = GetWorld().Find<Reminders>()) {
    reminders->CancelAllNotifications();
    reminders->SendNotification();
  }
}

}  // namespace yard
