#pragma once

#include "engine/scene/Object.h"

namespace yard {

class Interface;
struct Brush;

/// A component that takes part in the interface: in its layout, its drawing or its input.
class UiElement : public Component {
 public:
  YARD_FIELDS(UiElement, Component)

  /// Its object's rectangle as last arranged, in the object's own space.
  const Rect& Area() const { return area; }
  /// From the interface's space into the object's own.
  Vec2 ToLocal(Vec2 point) const { return GetObject().Matrix().Inverse().Point(point); }
  bool Contains(Vec2 point) const;

  /// The size it would like. A side of `given` that is not 0 is settled already.
  virtual Vec2 ContentSize(Vec2 /*given*/) const { return {}; }
  /// Changes how its object and everything under it is drawn.
  virtual void Restyle(Brush& /*brush*/) const {}
  virtual void Draw(const Brush& /*brush*/) const {}
  /// Whether nothing under its object can be seen or touched outside its area.
  virtual bool Clips() const { return false; }
  /// Whether a pointer in its area stops here and misses what is behind.
  virtual bool CatchesPointer() const { return false; }
  /// Whether the controls on and under its object may work.
  virtual bool AllowsInput() const { return true; }

 protected:
  Interface& GetInterface() const;

  /// Each time the area has been worked out, before the children's are.
  virtual void OnArrange() {}

 private:
  friend class Canvas;

  Rect area;
};

/// Visits the object's own running elements, in order.
template <class Visitor>
void ForEachElement(const Object& object, const Visitor& visit) {
  // NOLINTNEXTLINE(modernize-loop-convert): a visit may add a component.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!component.IsRunning()) continue;
    if (auto* element = ComponentCast<UiElement>(component)) visit(*element);
  }
}

}  // namespace yard
