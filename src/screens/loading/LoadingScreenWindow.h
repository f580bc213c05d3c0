#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "engine/ui/screens/Screen.h"

namespace yard {

/// The first screen. It brings the game up, and hands over to the home screen or the tutorial
/// fight.
class LoadingScreenWindow : public WindowScreen {
 public:
  Handle<Image> fill;
  Handle<UiSkeleton> characterLeft;
  Handle<UiSkeleton> characterRight;
  YARD_FIELDS(LoadingScreenWindow, WindowScreen, fill, characterLeft, characterRight)

  void Run() const { PlayOnBoth("run"); }
  void Attack() const { PlayOnBoth("runAttack"); }

 private:
  void OnStart() override { StartRoutine(LoadResource()); }

  Routine LoadResource();
  /// One step of the bar. The step that fills it hands over.
  void UpdateSlider();
  void PlayOnBoth(std::string_view animation) const;

  float process = 0;
};

}  // namespace yard
