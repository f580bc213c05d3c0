#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"

namespace yard {

/// Decides which control each pointer, wheel turn and key works.
class InputRouter {
 public:
  InputRouter(const Interface& interface, const Input& input)
      : interface(interface), input(input) {}

  void Route(const InputEvent& event);
  /// Once a frame, after its events.
  void Update();

  /// The controls that hear keys.
  void Add(Control& control) { controls.push_back(&control); }
  void Remove(Control& control) { std::erase(controls, &control); }

 private:
  /// A pointer that is down.
  struct Touch {
    PointerId pointer;
    Vec2 start;
    Handle<Object> landedOn;
    Handle<Control> holder;
    uint64_t hold = 0;  ///< Tells this hold on the control from a later one.
  };

  void Press(PointerId pointer, Vec2 point);
  void Move(Touch& touch, Vec2 point);
  void Release(Touch& touch, Vec2 point);
  void TurnWheel(Vec2 point, float notches) const;
  void PressKey(Key key) const;
  void UpdateHover();

  void Grab(Touch& touch, Control& control, Vec2 point);
  static Control* HolderOf(const Touch& touch);
  static void Cancel(Touch& touch);
  void CancelIfOutOfReach(Touch& touch) const;

  const Interface& interface;
  const Input& input;
  std::vector<Control*> controls;
  std::vector<Touch> touches;
  Handle<Control> hovered;
  uint64_t holdCount = 0;
};

}  // namespace yard
