#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/screens/Screen.h"

namespace yard {

/// The first screen. It brings the game up, and hands over to the home screen or the tutorial
/// fight.
class LoadingScreenWindow : public WindowScreen {
 public:
  Handle<Image> fill;
  YARD_FIELDS(LoadingScreenWindow, WindowScreen, fill)

 private:
  void OnStart() override { StartRoutine(LoadResource()); }

  Routine LoadResource();
  /// One step of the bar. The step that fills it hands over.
  void UpdateSlider();

  float process = 0;
};

}  // namespace yard
