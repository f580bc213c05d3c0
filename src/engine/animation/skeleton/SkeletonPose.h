#pragma once

#include "engine/animation/skeleton/SkeletonData.h"

namespace yard {

/// Where a skeleton's bones are and how its slots are coloured at one moment: Reset, Mix in any
/// number of animations, then Place.
class SkeletonPose {
 public:
  void Reset(const SkeletonData& skeleton);
  /// Adds `weight` (0 to 1) of the animation's departure from the set-up pose.
  void Mix(const SkeletonData::Animation& animation, float time, float weight);
  void Place();

  /// From the bone's space to the skeleton's.
  const Affine& BoneMatrix(size_t bone) const { return matrices[bone]; }
  Color SlotColor(size_t slot) const { return colors[slot]; }

 private:
  Affine ParentMatrix(size_t bone) const;
  void PlaceBone(size_t bone);
  void Reach(size_t upper, size_t lower, Vec2 target);

  const SkeletonData* data = nullptr;
  std::vector<Pose> poses;
  std::vector<Affine> matrices;
  std::vector<Color> colors;
};

}  // namespace yard
