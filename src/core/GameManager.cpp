/*
 * Loads the tables on creation, switches scenes, and saves the profile when the application
 * pauses.
 */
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
  // Reached only if Load did not throw, so the flag stays false after a failure and LoadUserData
  // can refuse to run.
  hasTables = true;
}

void GameManager::Init() {
  systemLanguages = SupportedLanguages();
  Time().targetFrameRate = kTargetFrameRate;
}

bool GameManager::IsSupportLanguage(SystemLanguage language) const {
  return std::ranges::count(systemLanguages, language, &Language::systemLanguage) > 0;
}

void GameManager::LoadScene(SceneName sceneName, std::function<void()> callback, float delay) {
  GetWorld().LoadScene(EnumName(sceneName));
  // Runs on this manager, which outlives the scene that asked, so the callback is not lost with
  // that scene.
  StartRoutine(AwaitScene(std::move(callback), delay));
}

Routine GameManager::AwaitScene(std::function<void()> callback, float delay) {
  while (GetWorld().IsLoadingScene()) co_await NextFrame();
  // The delay starts only after loading has ended.
  Extensions::DelayMethod(*this, delay, std::move(callback));
}

void GameManager::OnApplicationPause(bool isPaused) {
  if (!isPaused) return;
  SaveUserData();
  if (auto* reminders = GetWorld().Find<Reminders>()) {
    // Earlier reminders go first, so that repeated pauses do not pile them up.
    reminders->CancelAllNotifications();
    reminders->SendNotification();
  }
}

}  // namespace yard
