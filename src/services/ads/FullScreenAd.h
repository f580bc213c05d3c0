#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class Button;
class Image;
class Label;

/// Counts an interstitial or a rewarded ad down in real time, and reports its closing.
class FullScreenAd : public Component {
 public:
  float seconds = 5;
  /// Shown during the countdown, and after it.
  Handle<Object> running;
  Handle<Object> finished;
  Handle<Image> bar;
  Handle<Label> secondsLeft;
  std::vector<Handle<Button>> closeButtons;
  YARD_FIELDS(FullScreenAd, Component, seconds, running, finished, bar, secondsLeft, closeButtons)

  /// Called once, with whether the countdown had run out.
  std::function<void(bool)> onClosed;

  bool IsWatched() const { return elapsed >= seconds; }

  void CheckContent() const override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowProgress() const;

  float elapsed = 0;
};

}  // namespace yard
