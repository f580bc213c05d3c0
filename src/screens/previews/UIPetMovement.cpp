/*
 * Sends a pet's rectangle to a new random point at each interval.
 */
#include "screens/previews/UIPetMovement.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/UiTweens.h"

namespace yard {

YARD_COMPONENT(UIPetMovement)

void UIPetMovement::OnStart() {
  startPosition = movedRect->position;
  Interval(delayMove, [this] { PetMovement(); });
}

void UIPetMovement::PetMovement() {
  // Offsets count from the start, not from the present place, so moves do not add up: with the
  // default range and a start x of 50, targets stay between -150 and 250.
  const Vec2 target = startPosition + Vec2{whim.Range(minX, maxX), whim.Range(minY, maxY)};
  skeletonView->flipX = target.x <= movedRect->position.x;
  TweenAnchoredPosition(*movedRect, target, timeMove);
}

}  // namespace yard
