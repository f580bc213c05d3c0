#include "engine/content/ComponentType.h"
#include "engine/physics/Physics.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/views/Drawable.h"
#include "engine/scene/World.h"

namespace yard {

/// Darkens the ground under its object, less and less as that rises.
class GroundShadow final : public Drawable {
 public:
  void CheckContent() const override {
    if (!sprite || reach <= 0) throw ContentError("needs a sprite and a reach");
  }

  void Draw(Painter& painter) const override {
    if (strength <= 0) return;
    // The ground was found a step ago, and the object is drawn between steps.
    const Vec2 drift{GetObject().DrawMatrix().Point({}).x - castFrom.x, 0};
    const Vec2 along = right - left;
    const Affine at = Affine::From(left + drift, along.Angle());
    painter.DrawStretched(*sprite, at, {{0, -size.y}, {along.Length(), 0}},
                          {kWhite.WithAlpha(strength)});
  }

 private:
  void OnStep() override {
    castFrom = GetObject().Position();
    const std::optional<Vec2> middle = GroundBelow(castFrom);
    strength = middle ? 1 - (castFrom.y - middle->y) / reach : 0;
    if (!middle) return;
    left = End(*middle, -size.x * strength / 2);
    right = End(*middle, size.x * strength / 2);
  }

  std::optional<Vec2> GroundBelow(Vec2 from) const {
    return GetWorld().Use<Physics>().CastRay(from, from - Vec2{0, reach}, whatIsGround);
  }

  /// It follows a slope, but stops short of a step or a drop.
  Vec2 End(Vec2 middle, float offset) const {
    const std::optional<Vec2> end = GroundBelow(castFrom + Vec2{offset, 0});
    return end && std::abs(end->y - middle.y) < std::abs(offset) / 2 ? *end : middle;
  }

  const Sprite* sprite = nullptr;
  /// With the object on the ground.
  Vec2 size;
  /// The height at which it is gone.
  float reach = 0;
  LayerMask whatIsGround;
  YARD_FIELDS(GroundShadow, Drawable, sprite, size, reach, whatIsGround)

  Vec2 castFrom;
  Vec2 left;
  Vec2 right;
  float strength = 0;
};

YARD_COMPONENT(GroundShadow)

}  // namespace yard
