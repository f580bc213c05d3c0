/*
 * Works out a rectangle from anchor, margins, size and content. Place takes the region that the
 * anchor spans, sizes the rectangle in it, and moves the object so that its pivot lands on the
 * right point. NeededRoom goes through the same RegionOf and SizeIn, so what a layout measures
 * follows the rules of what is later placed.
 */
#include "engine/ui/layout/UiRect.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(UiRect)

Vec2 UiRect::NeededRoom(Vec2 offered) const {
  const Vec2 own = SizeIn(RegionOf({{}, offered}).Size());
  return margins.Size() +
         Vec2{anchor.min.x == anchor.max.x ? own.x : 0, anchor.min.y == anchor.max.y ? own.y : 0};
}

const Rect& UiRect::Place(const Rect& parentArea) {
  // The exchange uses the slot up, so a layout has to set it again before each Place, or the
  // parent's area counts.
  const Rect region = RegionOf(std::exchange(slot, std::nullopt).value_or(parentArea));
  const Vec2 own = SizeIn(region.Size());
  // Relative to the object's origin: 100 by 40 with a pivot of 0.5, 0.5 runs from -50, -20 to 50,
  // 20.
  area = {-own * pivot, own - own * pivot};

  const Vec2 origin = PointIn(AlignIn(region, own, anchor.align), pivot) + position;
  if (anchor.fitting != Anchor::Fitting::Free && origin != GetObject().LocalPosition()) {
    GetObject().SetLocalPosition(origin);
  }
  return area;
}

Rect UiRect::RegionOf(const Rect& room) const {
  return margins.Inside({PointIn(room, anchor.min), PointIn(room, anchor.max)});
}

Vec2 UiRect::SizeIn(Vec2 region) const {
  if (anchor.fitting == Anchor::Fitting::Cover || anchor.fitting == Anchor::Fitting::Fit) {
    const Vec2 shape = Completed(size);
    if (shape.x <= 0 || shape.y <= 0) return region;
    if (anchor.fitting == Anchor::Fitting::Fit) return FitInside(shape, region);
    // The larger ratio leaves no side uncovered: a shape of 100 by 50 in 200 by 200 becomes 400 by
    // 200.
    return shape * std::max(region.x / shape.x, region.y / shape.y);
  }
  // A stretched side that has no room left is all but 0, since 0 would ask for the content's size.
  constexpr float kSliver = 1e-4f;
  return Completed({anchor.min.x == anchor.max.x ? size.x : std::max(region.x, kSliver),
                    anchor.min.y == anchor.max.y ? size.y : std::max(region.y, kSliver)});
}

Vec2 UiRect::Completed(Vec2 given) const {
  if (given.x > 0 && given.y > 0) return given;
  Vec2 content;
  ForEachElement(GetObject(), [&](const UiElement& element) {
    // The last that has a size decides, so a layout or a label can follow its background.
    const Vec2 wanted = element.ContentSize(given);
    if (wanted != Vec2{}) content = wanted;
  });
  return {given.x > 0 ? given.x : content.x, given.y > 0 ? given.y : content.y};
}

int CountLaidOutChildren(const Object& parent) {
  int count = 0;
  ForEachLaidOutChild(parent, [&](const UiRect&) { ++count; });
  return count;
}

}  // namespace yard
