#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/screens/Screen.h"
#include "engine/ui/scrolling/PageSnapper.h"
#include "screens/story/StoryModeWindowProperties.h"

namespace yard {

class MapStoryMode;
class MilestoneElement;
class StageElement;

/// The story map: pages of stages to choose from and fight, and the milestones for their stars.
class StoryModeWindow : public WindowWith<StoryModeWindowProperties> {
 public:
  Handle<Button> buttonFight;
  Handle<Button> buttonHome;
  /// The star bar: `fill` covers a share of `background`.
  Handle<UiRect> fill;
  Handle<UiRect> background;
  Handle<Label> textTotal;
  Handle<PageSnapper> pageSnapper;
  YARD_FIELDS(StoryModeWindow, WindowScreen, buttonFight, buttonHome, fill, background, textTotal,
              pageSnapper)

  void CheckContent() const override;

 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnDisable() override;

  void ShowStages(int won);
  void ShowPages(int won) const;
  void ShowMilestones() const;
  void ShowStarBar() const;
  /// How far along the star bar this many stars reach, from 0 to 1.
  float ShareOfBar(int stars) const;
  int GetMaxStarConfig() const;

  void SelectedStage(StageElement& element);
  void PlayGame();

  // All that the template holds, in its order.
  std::vector<Handle<StageElement>> stageElements;
  std::vector<Handle<MapStoryMode>> mapStoryModes;
  std::vector<Handle<MilestoneElement>> milestoneElements;
  Handle<StageElement> currentStageSelected;
};

}  // namespace yard
