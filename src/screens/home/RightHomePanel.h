#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/screens/Screen.h"

namespace yard {

/// The four ways to play.
class RightHomePanel : public PanelScreen {
 public:
  Handle<Button> buttonStoryMode;
  Handle<Button> buttonOnlineMatch;
  Handle<Button> buttonTwoPlayer;
  Handle<Button> buttonSurvival;
  YARD_FIELDS(RightHomePanel, PanelScreen, buttonStoryMode, buttonOnlineMatch, buttonTwoPlayer,
              buttonSurvival)

  /// Not once a match is on its way, so that none starts twice.
  bool AllowsInput() const override;

 private:
  void OnCreate() override;
  void PlayTwoPlayer();
};

}  // namespace yard
