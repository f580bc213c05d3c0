/*
 * Fills the story map each time it opens and starts a fight on the chosen stage. `OnCreate`
 * gathers the stages, pages and milestones under the window; `OnOpen` takes the length of the
 * profile's stage list as the number won, and derives from it what is unlocked and selected.
 * `PlayGame` names no stage itself, as `SelectedStage` has already passed the choice on.
 */
#include "screens/story/StoryModeWindow.h"

#include <algorithm>

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/UtilityGame.h"
#include "data/import/Configs.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Resources.h"
#include "screens/fight/MatchStart.h"
#include "screens/router/UIController.h"
#include "screens/story/MapStoryMode.h"
#include "screens/story/MilestoneElement.h"
#include "screens/story/StageElement.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace yard {
namespace {

constexpr int kStagesPerPage = 10;

template <class T>
std::vector<Handle<T>> AllUnder(Object& root) {
  std::vector<Handle<T>> all;
  root.ForEach<T>([&](T& found) { all.emplace_back(found); });
  return all;
}

}  // namespace

YARD_COMPONENT(StoryModeWindow)

void StoryModeWindow::CheckContent() const {
  const auto& table =
      GetWorld().GetResources().Load<ConfigStageMilestone>(Configs::kStageMilestone);
  size_t shown = 0;
  GetObject().ForEach<MilestoneElement>([&](const MilestoneElement&) { ++shown; });
  // `ShowMilestones` gives element i the table's row i, so a surplus element would throw there and
  // a missing one would leave a row unseen.
  if (shown != table.stageMilestones.size()) {
    throw ContentError("shows {} milestones, and {} has {}", shown, Configs::kStageMilestone,
                       table.stageMilestones.size());
  }
}

void StoryModeWindow::OnCreate() {
  stageElements = AllUnder<StageElement>(GetObject());
  mapStoryModes = AllUnder<MapStoryMode>(GetObject());
  milestoneElements = AllUnder<MilestoneElement>(GetObject());
  buttonFight->AddListener([this] { PlayGame(); });
  buttonHome->AddListener([] { UIController::Instance().HideStoryModeWindow(); });
}

void StoryModeWindow::OnOpen() {
  const int won = static_cast<int>(Properties().stageDatas->size());
  ShowStages(won);
  ShowPages(won);
  ShowMilestones();
  // With 12 stages won, index 12 is selected, the first one not yet won. Once all are won, the
  // index is held at the last stage.
  SelectedStage(*stageElements.at(std::min(won, UtilityGame::MaxStage - 1)));
  ShowStarBar();
  AdsManager::Instance().HideBanner();
}

void StoryModeWindow::OnDisable() {
  for (const Handle<StageElement>& element : stageElements) {
    // `ShowStages` sets callbacks but does not clear them, so one left here would keep its stage
    // unlocked at the next opening, even with fewer stages won.
    if (element) element->onSelected = nullptr;
  }
}

void StoryModeWindow::ShowStages(int won) {
  for (int i = 0; i < std::ssize(stageElements); ++i) {
    StageElement& element = *stageElements[i];
    // With 3 won, indices 0 to 3 can be played: those won and the next one.
    if (i <= won) element.onSelected = [this](StageElement& chosen) { SelectedStage(chosen); };
    element.SetData(Properties().config->stageEnemies.at(i),
                    i < won ? Properties().stageDatas->at(i).star : 0);
  }
}

void StoryModeWindow::ShowPages(int won) const {
  for (const Handle<MapStoryMode>& map : mapStoryModes) {
    // Page 2 needs 20 won stages: it is locked at 19 and open at 20.
    map->SetActiveLock(won < map->Page() * kStagesPerPage);
  }
  pageSnapper->SetStartingPage(won / kStagesPerPage);
}

void StoryModeWindow::ShowMilestones() const {
  for (size_t i = 0; i < milestoneElements.size(); ++i) {
    const StageMilestone& row = Properties().configStageMilestone->stageMilestones.at(i);
    milestoneElements[i]->SetData(row);
    milestoneElements[i]->GetObject().Require<UiRect>().position.x =
        ShareOfBar(row.numberStar) * background->size.x;
  }
}

void StoryModeWindow::ShowStarBar() const {
  const int stars = GameManager::Instance().GetAllStar();
  fill->size = {ShareOfBar(stars) * background->size.x, background->size.y};
  textTotal->text = std::to_string(stars);
}

float StoryModeWindow::ShareOfBar(int stars) const {
  return std::clamp(static_cast<float>(stars) / static_cast<float>(GetMaxStarConfig()), 0.0f, 1.0f);
}

int StoryModeWindow::GetMaxStarConfig() const {
  // The last row stands for the full bar, so the table must not be empty and its star numbers
  // should rise.
  return Properties().configStageMilestone->stageMilestones.back().numberStar;
}

void StoryModeWindow::SelectedStage(StageElement& element) {
  // Cleared before the new one is marked, so that choosing the same stage again leaves it
  // highlighted.
  if (currentStageSelected) currentStageSelected->SetActiveSelected(false);
  currentStageSelected = element;
  element.SetActiveSelected(true);

  SetPlayerFromProfile();
  SetStage(element.Data());
}

void StoryModeWindow::PlayGame() {
  const DataSceneManager& match = BeginMatch(ModePlay::StoryMode);
  StartFight();
  AnalyticsManager::Instance().LogStageStart(match.stagePlay);
  Close();
}

}  // namespace yard
