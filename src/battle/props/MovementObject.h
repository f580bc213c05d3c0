#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// A moving platform: it waits, travels one leg, travels the other, and starts over.
class MovementObject final : public Component {
 private:
  enum class State { FirstLeg = 1, SecondLeg, Pause };

  void OnStart() override;
  void OnStep() override;
  void Travel(Vec2 velocity);

  /// Velocities, in the object's own axes.
  Vec2 vectorMove1;
  Vec2 vectorMove2;
  /// In physics steps.
  int time1Max = 0;
  int time2Max = 0;
  int timePauseMax = 0;
  YARD_FIELDS(MovementObject, Component, vectorMove1, vectorMove2, time1Max, time2Max, timePauseMax)

  int time1Actual = 0;
  int time2Actual = 0;
  int timePauseActual = 0;
  State state = State::Pause;
};

}  // namespace yard
