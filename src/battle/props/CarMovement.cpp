/*
 * Moves a car each step and wraps it round at the road's end.
 */
#include "battle/props/CarMovement.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(CarMovement)

void CarMovement::OnStep() {
  Object& car = GetObject();
  car.SetPosition(car.Position() + car.Right().Rotated(car.Rotation()) * (speed * kStepLength));

  const Vec2 place = car.LocalPosition();
  // Takes the sign of speed, so one test serves both directions: with end -20, a car at -20.5
  // returns at 19.5.
  const float end = std::copysign(roadEnd, speed);
  if (roadEnd <= 0 || place.x / end <= 1) return;
  car.SetLocalPosition({place.x - 2 * end, place.y});
  car.SkipInterpolation();
}

}  // namespace yard
