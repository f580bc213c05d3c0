/*
 * Picks a turning direction at random, then rotates the platform after a pause.
 */
#include "battle/props/GroundRotate.h"

#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(GroundRotate)

namespace {

constexpr int kStillSteps = 150;
constexpr int kSenseRange = 5;

}  // namespace

void GroundRotate::OnStart() {
  const int sens = GetRandom().Range(-kSenseRange, kSenseRange);
  // A draw of 0 keeps the sign that was set.
  if (sens > 0) speed = -speed;
}

void GroundRotate::OnStep() {
  // Turning starts with step 151.
  if (++time <= kStillSteps) return;
  GetObject().SetLocalRotation(WrapDegrees(GetObject().LocalRotation() + speed));
}

}  // namespace yard
