#pragma once

#include "core/ModePlay.h"
#include "engine/scene/Component.h"

namespace yard {

/// Shows one of its children at a time. Each time it appears it moves on from where the last
/// slideshow of its name left off, so that the player sees every tip before any comes again.
/// A slide with a `ControlsTip` is passed over while the controls in use are others.
class Slideshow : public Component {
 public:
  /// In real time; 0 keeps to one slide.
  float secondsEach = 0;
  YARD_FIELDS(Slideshow, Component, secondsEach)

  void ShowNext();

  void CheckContent() const override;

 private:
  void OnEnable() override { ShowNext(); }
  void OnFrame() override;

  float shownFor = 0;
  Handle<Object> shown;
};

/// Marks a slide as a tip about one control setting, such as a stick that is let go to fire.
class ControlsTip : public Component {
 public:
  SettingHandPlay hands = SettingHandPlay::OneHand;
  YARD_FIELDS(ControlsTip, Component, hands)
};

}  // namespace yard
