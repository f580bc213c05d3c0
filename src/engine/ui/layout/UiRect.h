#pragma once

#include <optional>

#include "engine/ui/UiElement.h"
#include "engine/ui/layout/Anchor.h"

namespace yard {

/// Gives its object a rectangle within its parent's, and sets the object's local position to match.
/// An object without one has its parent's rectangle, and stays where it is put.
class UiRect : public Component {
 public:
  Anchor anchor;
  /// The anchored position: how far it is moved from where the anchor puts it.
  Vec2 position;
  /// On the axes that do not stretch. A side of 0 is as large as the content.
  Vec2 size;
  Margins margins;
  /// Where the object's origin is, as a fraction: it turns and scales about this point.
  Vec2 pivot{0.5f, 0.5f};
  bool ignoreLayout = false;
  YARD_FIELDS(UiRect, Component, anchor, position, size, margins, pivot, ignoreLayout)

  /// As last arranged, in the object's own space.
  const Rect& Area() const { return area; }

  /// The room that it needs, margins included, out of `offered`. Where it stretches, that is only
  /// its margins.
  Vec2 NeededRoom(Vec2 offered) const;
  /// For a parent that lays its children out: stands in for its rectangle in this arrangement.
  void SetSlot(const Rect& rect) { slot = rect; }
  /// Moves the object to its place in the parent's rectangle, and returns the new area.
  const Rect& Place(const Rect& parentArea);

 private:
  Rect RegionOf(const Rect& room) const;
  Vec2 SizeIn(Vec2 region) const;
  /// `given`, with each side that is 0 taken from the content.
  Vec2 Completed(Vec2 given) const;

  std::optional<Rect> slot;
  Rect area;
};

/// Visits the rectangles of the active children that a layout may place, in order.
template <class Visitor>
void ForEachLaidOutChild(const Object& parent, const Visitor& visit) {
  for (const Object* child : parent.Children()) {
    UiRect* rect = child->IsActive() ? child->Get<UiRect>() : nullptr;
    if (rect && !rect->ignoreLayout) visit(*rect);
  }
}

int CountLaidOutChildren(const Object& parent);

}  // namespace yard
