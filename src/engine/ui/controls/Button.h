#pragma once

#include <functional>
#include <optional>

#include "engine/ui/controls/Control.h"

namespace yard {

class Image;

/// Calls its listeners when it is tapped. It moves and greys only in the drawing, children and all,
/// so its object's pose and colours stay free for tweens.
class Button : public Control {
 public:
  /// Each works it at the moment it goes down, if a tap would.
  std::vector<Key> keys;
  /// After the listeners, runs the close operation of the screen that it is on.
  bool closesScreen = false;
  bool greysWhenDisabled = true;
  /// How much it sinks and lifts; 0 for not at all.
  float motion = 1;
  YARD_FIELDS(Button, Control, keys, closesScreen, greysWhenDisabled, motion)

  void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
  void ClearListeners() { listeners.clear(); }
  /// Its face: the first image on its object or under it. Throws when there is none.
  Image& GetImage() const;

  void Restyle(Brush& brush) const override;

 protected:
  virtual void OnClick();
  void OnDisable() override;

 private:
  void OnFrame() override;
  void OnPress(Vec2 /*point*/) override { isPointerInside = true; }
  void OnDrag(Vec2 point) override { isPointerInside = Contains(point); }
  void OnRelease(Vec2 point) override;
  bool IsBoundTo(Key key) const override;
  void OnKeyPress(Key key) override;
  void OnKeys(const Input& input) override;

  std::vector<std::function<void()>> listeners;
  bool isPointerInside = false;
  std::optional<Key> heldKey;
  /// From 0 to 1.
  float sunk = 0;
  float lifted = 0;
};

}  // namespace yard
