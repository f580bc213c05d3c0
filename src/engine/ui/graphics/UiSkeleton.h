#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/ui/graphics/Graphic.h"

namespace yard {

/// Shows a skeleton in the interface, with its origin on the object's (its rectangle's pivot).
class UiSkeleton : public Graphic, public SkeletonPlayer {
 public:
  /// Interface units for each of the skeleton's, which leaves the object's scale free for motion.
  float zoom = 1;
  BOOST_DESCRIBE_CLASS(UiSkeleton, (Graphic, SkeletonPlayer), (zoom), (), ())

  void Draw(const Brush& brush) const override;
  /// Around what it draws now in the slots that `counts`, in the interface's space.
  Rect DrawnBounds(FunctionRef<bool(std::string_view slot)> counts) const;
  void CheckContent() const override { CheckNames(); }

 private:
  void OnCreate() override { Prepare(); }
  void OnFrame() override { Advance(Time()); }
};

}  // namespace yard
