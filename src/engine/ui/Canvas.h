#pragma once

#include "engine/ui/UiElement.h"

namespace yard {

class Painter;

/// The root of a tree of interface objects. It fills the window, and later children are in front.
class Canvas : public Component {
 public:
  /// Higher is in front.
  int sortOrder = 0;
  YARD_FIELDS(Canvas, Component, sortOrder)

  void CheckContent() const override;

  void Arrange(const Rect& area) const { ArrangeTree(GetObject(), area); }
  void Draw(Painter& painter) const;
  /// Visits the elements that are not clipped away at `point`, from the front to the back, and
  /// returns the first that is `wanted`.
  UiElement* FindFromFront(Vec2 point, FunctionRef<bool(const UiElement&)> wanted) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  static void ArrangeTree(Object& object, Rect area);
};

}  // namespace yard
