#pragma once

#include "engine/base/Random.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {

/// Makes a pet's preview wander about the place where it started.
class UIPetMovement : public Component {
 public:
  /// How far from that place it may go.
  float minX = -200;
  float maxX = 200;
  float minY = -200;
  float maxY = 100;
  /// Real seconds from one move to the next, and the scaled seconds that a move takes.
  float delayMove = 1;
  float timeMove = 1;
  Handle<UiRect> movedRect;
  Handle<UiSkeleton> skeletonView;
  YARD_FIELDS(UIPetMovement, Component, minX, maxX, minY, maxY, delayMove, timeMove, movedRect,
              skeletonView)

 private:
  void OnStart() override;
  void PetMovement();

  Vec2 startPosition;
  Random whim{0};
};

}  // namespace yard
