#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Shows one of its children at a time. Each time it appears it moves on from where the last
/// slideshow of its name left off, so that the player sees every tip before any comes again.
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
};

}  // namespace yard
