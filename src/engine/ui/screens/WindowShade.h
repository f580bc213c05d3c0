#pragma once

#include "engine/ui/screens/Screen.h"

namespace yard {

/// Lies right behind a window: blocks input for as long as the window can be seen, and dims.
class WindowShade : public UiElement {
 public:
  Handle<WindowScreen> window;
  /// Only the foremost window's shade is dark, or a stack of them would be black.
  bool isForemost = false;

  void Draw(const Brush& brush) const override;
  bool CatchesPointer() const override { return window->GetState() != Screen::State::Hidden; }

 private:
  void OnFrame() override;

  float darkness = 0;
};

}  // namespace yard
