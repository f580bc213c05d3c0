/*
 * Shifts a layer by a share of the camera's position and moves its base along by whole widths.
 */
#include "battle/props/InfiniteParallax.h"

#include "engine/content/ComponentType.h"
#include "engine/render/views/Camera.h"
#include "engine/render/views/SpriteView.h"

namespace yard {

YARD_COMPONENT(InfiniteParallax)

void InfiniteParallax::CheckContent() const { GetObject().Require<SpriteView>(); }

void InfiniteParallax::OnStart() {
  startpos = GetObject().Position().x;
  spriteLength = GetObject().Require<SpriteView>().Bounds().Width();
  if (camera) return;
  if (const auto* scenes = GetWorld().FindActive<Camera>()) camera = scenes->GetObject();
}

void InfiniteParallax::OnStep() {
  if (!camera) return;
  const float cameraX = camera->Position().x;
  GetObject().SetPosition({startpos + cameraX * parallaxEffect, GetObject().Position().y});

  // How far the camera has moved past the layer. With an effect of 0.75, a camera at 100 gives 25;
  // for a width of 20 the base moves from 0 to 20.
  const float passed = cameraX * (1 - parallaxEffect);
  if (passed > startpos + spriteLength) {
    startpos += spriteLength;
  } else if (passed < startpos - spriteLength) {
    startpos -= spriteLength;
  }
}

}  // namespace yard
