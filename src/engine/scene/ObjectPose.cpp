/*
 * Sets poses and derives world and drawing matrices from them. The setters all end in
 * SetLocalPose, which marks the cached placement stale down the tree; Placed recomputes it at the
 * next read. A move made by an active object within a physics step also keeps the earlier pose,
 * from which DrawMatrix blends.
 */
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace yard {

void Object::SetLocalPose(const Pose& pose) {
  const bool moves = pose.position != local.position || pose.rotation != local.rotation;
  if (!moves && pose.scale == local.scale) return;

  if (moves && !(world.IsInStep() && isActive)) {
    SkipInterpolation();
  } else if (moves && movedInStep != world.Time().stepCount) {
    // Only the first move in a step saves the pose, so later moves in it still blend from where
    // the step began.
    beforeStep = local;
    movedInStep = world.Time().stepCount;
  }
  local = pose;
  MarkPlacementStale();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(parent ? parent->Matrix().Inverse().Point(position) : position);
}

void Object::SetRotation(float degrees) { SetLocalRotation(ToLocalRotation(degrees)); }

void Object::SetPositionAndRotation(Vec2 position, float degrees) {
  SetLocalPose({parent ? parent->Matrix().Inverse().Point(position) : position,
                ToLocalRotation(degrees), local.scale});
}

void Object::Teleport(Vec2 position) {
  SetPosition(position);
  // This must follow SetPosition, which may itself have recorded a move for this step.
  SkipInterpolation();
}

float Object::ToLocalRotation(float degrees) const {
  if (!parent) return degrees;
  const float turn = degrees - parent->Rotation();
  // A mirrored parent reverses the turn. With the parent at 30 and 50 wanted, the local rotation
  // is -20, and UpdatePlacement gives 30 + 20 = 50.
  return parent->Matrix().IsMirrored() ? -turn : turn;
}

Affine Object::DrawMatrix() const {
  Pose drawn = local;
  if (movedInStep == world.Time().stepCount) {
    const float fraction = world.Time().stepFraction;
    drawn.position = Lerp(beforeStep.position, local.position, fraction);
    // Going from 10 to 30 degrees at fraction 0.25 draws 30 - 20 * 0.75 = 15.
    drawn.rotation -= WrapDegrees(local.rotation - beforeStep.rotation) * (1 - fraction);
  }
  const Affine inParent = Affine::From(drawn.position, drawn.rotation, drawn.scale);
  return parent ? parent->DrawMatrix() * inParent : inParent;
}

void Object::UpdatePlacement() const {
  placement = {Affine::From(local.position, local.rotation, local.scale), local.rotation,
               local.scale};
  if (parent) {
    // Placed refreshes stale ancestors first, so a fresh object never has a stale parent.
    // MarkPlacementStale relies on this to stop early.
    const Placement& outer = parent->Placed();
    placement.matrix = outer.matrix * placement.matrix;
    placement.rotation =
        outer.rotation + (outer.matrix.IsMirrored() ? -1.0f : 1.0f) * local.rotation;
    placement.scale = outer.scale * local.scale;
  }
  isPlacementStale = false;
}

void Object::MarkPlacementStale() {
  if (std::exchange(isPlacementStale, true)) return;  // Then its children are stale too.
  for (Object* child : children) child->MarkPlacementStale();
}

}  // namespace yard
