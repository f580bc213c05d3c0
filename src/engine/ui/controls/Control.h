#pragma once

#include "engine/input/Key.h"
#include "engine/ui/UiElement.h"

namespace yard {

class Input;

/// Something that the player works, with one pointer at a time. An object has at most one.
class Control : public UiElement {
 public:
  bool interactable = true;
  YARD_FIELDS(Control, UiElement, interactable)

  /// Running and interactable, and not in a locked group or a screen that is coming or going.
  bool IsUsable() const;
  /// Usable, and a tap on its middle, or at this point of the interface, would land on it.
  bool CanBeTapped() const { return CanBeTappedAt(GetObject().Matrix().Point(Area().Center())); }
  bool CanBeTappedAt(Vec2 point) const;
  bool IsHeld() const { return hold != 0; }
  bool IsHovered() const { return isHovered; }

  bool CatchesPointer() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Points are in the interface's space. A press ends in either a release or a cancel.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnRelease(Vec2 /*point*/) {}
  virtual void OnCancel() {}

  /// Whether it takes a press that lands on a control inside it.
  virtual bool InterceptsPress() const { return false; }
  /// Whether a drag in this direction is its own, even one begun on a control inside it.
  virtual bool FollowsDrag(Vec2 /*travel*/) const { return false; }
  virtual bool FollowsWheel() const { return false; }
  virtual void OnWheel(float /*notches*/) {}

  virtual bool IsBoundTo(Key /*key*/) const { return false; }
  virtual void OnKeyPress(Key /*key*/) {}
  /// In every frame, before the physics steps. It must not switch anything on or off.
  virtual void OnKeys(const Input& /*input*/) {}

 private:
  friend class InputRouter;

  void LetGo();

  uint64_t hold = 0;
  bool isHovered = false;
};

}  // namespace yard
