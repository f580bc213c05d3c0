#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/InputRouter.h"

namespace yard {

class Canvas;
class Painter;

/// Lays out and draws every canvas, and hands them the player's input.
///
/// All canvases share one space, with its origin in the middle of the window and y up. It is as
/// large as the reference size, and larger on one axis where the window's shape differs.
class Interface : public System {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  explicit Interface(World& world);

  /// Picks the Han forms of every label: "ja", "zh-tw".
  std::string language = "en";

  /// Draws over what is in the frame already, and changes the painter's view.
  void Draw(Painter& painter);
  /// Brings every rectangle up to date now. It happens in every frame anyway.
  void Arrange();

  /// The part of the interface's space that the window shows.
  Rect Area() const;
  Vec2 FromWindow(Vec2 windowPoint) const;
  /// Where the object is in the window, in the coordinates of the mouse's events.
  Rect WindowRect(const Object& object) const;
  /// The object that a tap at this point of the window would land on, or none.
  Object* ObjectAt(Vec2 windowPoint) const;

  /// The foremost element that catches a pointer at this point of the interface's space.
  UiElement* ElementAt(Vec2 point) const;
  /// Whether something that is no part of `element` would catch that pointer before it.
  bool IsCovered(const UiElement& element, Vec2 point) const;

 private:
  friend class Canvas;
  friend class Control;

  void OnInput() override;
  void OnAnimate() override { Arrange(); }

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  UiElement* FindFromFront(Vec2 point, FunctionRef<bool(const UiElement&)> wanted) const;
  float UnitsPerWindowUnit() const;

  Input& input;
  InputRouter router;
  std::vector<Canvas*> canvases;  ///< From the back to the front.
  bool isArranging = false;
};

}  // namespace yard
