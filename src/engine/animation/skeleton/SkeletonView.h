#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/render/views/Drawable.h"

namespace yard {

/// Shows a skeleton in the scene, with its origin on the object.
class SkeletonView : public Drawable, public SkeletonPlayer {
 public:
  Color color;
  BOOST_DESCRIBE_CLASS(SkeletonView, (Drawable, SkeletonPlayer), (color), (), ())

  void Draw(Painter& painter) const override;
  void CheckContent() const override { CheckNames(); }

 private:
  void OnCreate() override { Prepare(); }
  void OnFrame() override { Advance(Time()); }
};

}  // namespace yard
