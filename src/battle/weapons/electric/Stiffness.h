#pragma once

#include "engine/physics/Body.h"

namespace yard {

/// The bodies under its object that freezing shots have stiffened: none of them can turn until a
/// fixed number of steps after the last freeze, however soon the shot itself is gone. Switched off
/// with its object, or for good with the round, it lets go of them all at once.
class Stiffness final : public Component {
 public:
  /// The steps from a freeze until it ends, counted as all timed effects are.
  static constexpr int kFreezeSteps = 75;

  /// The one on `object`, added the first time that something there is struck.
  static Stiffness& Of(Object& object);

  /// Stiffens every body under its object, or holds it for the full time again.
  void Freeze();

 private:
  struct Held {
    Handle<Body> body;
    int count = 0;
  };

  void OnStep() override;
  void OnDisable() override;

  std::vector<Held> held;
};

}  // namespace yard
