#pragma once

#include <functional>

#include "core/time/TimeInGame.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

/// Counts down, in a label, the wait for something that is free once in a while.
class CooldownDisplay : public Component {
 public:
  Handle<Label> text;
  YARD_FIELDS(CooldownDisplay, Component, text)

  /// Called when the wait runs out while it is on show.
  std::function<void()> onFinished;

  /// `profileEnd` is the profile's member that holds the end of a wait of `seconds`.
  void Follow(TimeInGame& profileEnd, int seconds);
  /// Begins the wait. Does not save.
  void Start();
  bool IsCooling() const { return secondsLeft > 0; }

 private:
  void OnFrame() override;
  void Count();

  TimeInGame* end = nullptr;
  std::chrono::seconds length{0};
  int secondsLeft = 0;
};

}  // namespace yard
