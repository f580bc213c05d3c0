/*
 * Ties a component to its world's services and switches it on and off. Whatever changes its state
 * goes through UpdateRunning, which calls a hook only when the outcome differs from isRunning.
 */
#include "engine/scene/Component.h"

#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace yard {

World& Component::GetWorld() const { return object->GetWorld(); }
GameTime& Component::Time() const { return GetWorld().Time(); }
Random& Component::GetRandom() const { return GetWorld().GetRandom(); }

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  UpdateRunning();
}

void Component::StartRoutine(Routine routine) {
  hasRoutines = true;
  GetWorld().scheduler->Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  // The flag spares the scheduler a search when no routine was started since the last stop.
  if (std::exchange(hasRoutines, false)) GetWorld().scheduler->DropRoutines(*this);
}

Timer Component::Repeat(float first, float period, std::function<void()> call) {
  return GetWorld().scheduler->Repeat(*this, Seconds(first), period, std::move(call));
}

Timer Component::Interval(float period, std::function<void()> call) {
  // The first call comes after one whole period, as there is no separate delay.
  return GetWorld().scheduler->Repeat(*this, RealSeconds(period), period, std::move(call));
}

void Component::Create() {
  // The flag is set before the hook runs, so an OnCreate that throws is not tried again.
  if (!std::exchange(isCreated, true)) Guard([this] { OnCreate(); });
}

void Component::UpdateRunning() {
  const bool shouldRun = isCreated && isEnabled && object->IsActive();
  if (shouldRun == isRunning) return;
  // Set before the hooks, so one that calls SetEnabled compares against the new state.
  isRunning = shouldRun;
  if (isRunning) {
    GetWorld().Enlist(*this);
    Guard([this] { OnEnable(); });
  } else {
    Guard([this] { OnDisable(); });
  }
}

void Component::Report(const std::exception& error) const {
  LogError("{} on {}: {}", boost::core::demangle(typeid(*this).name()), object->Path(),
           error.what());
}

}  // namespace yard
