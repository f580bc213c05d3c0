/*
 * Lights a brick on contact and dims it a little each step.
 */
#include "battle/props/BrickFlicker.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(BrickFlicker)

namespace {

constexpr float kDimmest = 0.1f;
constexpr float kFadePerStep = 0.05f;

}  // namespace

void BrickFlicker::CheckContent() const { GetObject().Require<SpriteView>(); }

void BrickFlicker::OnStart() { brick = GetObject().Require<SpriteView>(); }

void BrickFlicker::OnStep() {
  // From 1 the fade takes about 18 steps. Before the first touch the intensity is 0, so the brick
  // keeps its own colour.
  if (colorIntensity > kDimmest) Glow(colorIntensity - kFadePerStep);
}

void BrickFlicker::Glow(float intensity) {
  colorIntensity = intensity;
  brick->color = {0, intensity, 0, 1};
}

}  // namespace yard
