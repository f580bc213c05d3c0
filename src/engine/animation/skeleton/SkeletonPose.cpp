/*
 * Works out bone matrices and slot colours for one moment. Reset copies the set-up values, Mix
 * adds weighted departures from them, and Place turns the local poses into matrices, bending limbs
 * that must reach a target. Matrices are meaningful only after Place, and the skeleton must
 * outlive the pose's use of it.
 */
#include "engine/animation/skeleton/SkeletonPose.h"

namespace yard {
namespace {

/// The angle between sides `a` and `b` of a triangle: 0 or 180 where the sides cannot meet.
float AngleBetween(float a, float b, float opposite) {
  // By the law of cosines, sides 3 and 4 opposite 5 give 90 degrees. Opposite 9 the cosine would
  // be about -2.3, so it is clamped to -1 and gives 180.
  return ToDegrees(
      std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

}  // namespace

void SkeletonPose::Reset(const SkeletonData& skeleton) {
  data = &skeleton;
  poses.clear();
  colors.clear();
  for (const auto& bone : skeleton.bones) poses.push_back(bone.setup);
  for (const auto& slot : skeleton.slots) colors.push_back(slot.color);
  matrices.resize(poses.size());
}

void SkeletonPose::Mix(const SkeletonData::Animation& animation, float time, float weight) {
  for (const auto& [track, bone, slot] : animation.tracks) {
    if (bone) {
      const Pose offset = track.OffsetAt(time, animation.timing);
      Pose& pose = poses[*bone];
      pose.position += offset.position * weight;
      // Wrapped, or a fading somersault would unwind.
      pose.rotation += WrapDegrees(offset.rotation) * weight;
      // Scale departs from 1: an offset of 2 at weight 0.5 multiplies by 1.5.
      pose.scale = pose.scale * Lerp(Vec2{1, 1}, offset.scale, weight);
    }
    if (slot) {
      const Color setup = data->slots[*slot].color;
      Color color = track.ColorAt(time, animation.timing, setup);
      // Being inactive counts as alpha 0 and is weighted too: at weight 0.25 a set-up alpha of 1
      // drops to 0.75, so the slot fades rather than blinks.
      if (!track.IsActiveAt(time, animation.timing)) color.a = 0;
      colors[*slot] = colors[*slot] + (color - setup) * weight;
    }
  }
}

void SkeletonPose::Place() {
  for (size_t i = 0; i < poses.size(); ++i) {
    const SkeletonData::Bone& bone = data->bones[i];
    // Parents and reach targets have lower indices, so their matrices are ready by now. Reach
    // turns this bone and its parent, so it must come before this bone is placed.
    if (bone.parent && bone.reach) Reach(*bone.parent, i, matrices[*bone.reach].origin);
    PlaceBone(i);
  }
}

Affine SkeletonPose::ParentMatrix(size_t bone) const {
  const std::optional<size_t> parent = data->bones[bone].parent;
  return parent ? matrices[*parent] : Affine{};
}

void SkeletonPose::PlaceBone(size_t bone) {
  const Pose& pose = poses[bone];
  matrices[bone] = ParentMatrix(bone) * Affine::From(pose.position, pose.rotation, pose.scale);
}

void SkeletonPose::Reach(size_t upper, size_t lower, Vec2 target) {
  constexpr float kDown = -90;
  // The target is taken into the space of the upper bone's parent, where that bone's rotation is
  // measured.
  const Vec2 toTarget = ParentMatrix(upper).Inverse().Point(target) - poses[upper].position;
  // A target on the joint itself gives no direction, so the mixed rotations stand.
  if (toTarget.IsZero()) return;
  const float upperLength = poses[lower].position.Length();
  const float lowerLength = data->bones[lower].length;
  const float distance = toTarget.Length();
  // Bones point down at rotation 0. With both lengths 10 and the target 10 straight down, the
  // upper bone turns to 60 and the lower to -120. A target out of reach gives 0 for both angles, a
  // straight limb pointing at it.
  poses[upper].rotation =
      toTarget.Angle() - kDown + AngleBetween(upperLength, distance, lowerLength);
  poses[lower].rotation = AngleBetween(upperLength, lowerLength, distance) - 180;
  // The parent was placed with its old rotation, so its matrix is redone; Place does the lower
  // bone next.
  PlaceBone(upper);
}

}  // namespace yard
