/*
 * Each physics step runs one state of a cycle of pause, first leg and second leg, and a state that
 * runs out loads the next one's counter before handing over.
 */
#include "battle/props/MovementObject.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(MovementObject)

void MovementObject::OnStart() { timePauseActual = timePauseMax; }

void MovementObject::OnStep() {
  switch (state) {
    case State::Pause:
      if (--timePauseActual > 0) return;
      time1Actual = time1Max;
      state = State::FirstLeg;
      return;
    case State::FirstLeg:
      Travel(vectorMove1);
      // Counting after the move gives exactly `time1Max` moves when that is positive; zero still
      // gives one.
      if (--time1Actual > 0) return;
      time2Actual = time2Max;
      state = State::SecondLeg;
      return;
    case State::SecondLeg:
      Travel(vectorMove2);
      if (--time2Actual > 0) return;
      timePauseActual = timePauseMax;
      state = State::Pause;
      return;
  }
}

void MovementObject::Travel(Vec2 velocity) {
  Object& object = GetObject();
  object.SetPosition(object.Position() + velocity.Rotated(object.Rotation()) * kStepLength);
}

}  // namespace yard
