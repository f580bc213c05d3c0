/*
 * Runs delayed callbacks as coroutines started on a component, and formats times.
 */
#include "core/Extensions.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace yard::Extensions {
namespace {

// Parameters are taken by value, so the coroutine keeps its own copies after the caller returns.
Routine CallAfter(Wait wait, std::function<void()> callback) {
  co_await wait;
  if (callback) callback();
}

}  // namespace

void DelayMethod(Component& component, float time, std::function<void()> callback) {
  component.StartRoutine(CallAfter(Seconds(time), std::move(callback)));
}

void DelayRealTimeMethod(Component& component, float time, std::function<void()> callback) {
  component.StartRoutine(CallAfter(RealSeconds(time), std::move(callback)));
}

std::string FormatTime(int seconds) {
  // Hours are not wrapped at a day: 90000 gives "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace yard::Extensions
