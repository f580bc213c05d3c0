/*
 * Puts the round's map into the scene and fits the sky, the camera limits, the outer bounds and
 * the cloud to it. ChooseMap draws from the easy or the full list, while ChooseSurvivalMap takes
 * the layout that the match record names.
 */
#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/render/views/CameraBoundaries.h"
#include "engine/render/views/GradientView.h"

namespace yard {
namespace {

/// The player gets the gentle maps until they have won more stages than this.
constexpr size_t kEasyStages = 10;

// By index, in whichever list the map was drawn from.
constexpr std::array kCloudlessMaps{11, 14, 17, 18};
constexpr int kLargeMap = 22;

}  // namespace

void BattleManager::ChooseMap() {
  // With 10 stages on record the player still gets the easy maps; the eleventh opens the full
  // list.
  const bool isEasy = GameManager::Instance().userData.stageDatas.size() <= kEasyStages;
  const std::vector<const Template*>& pool = isEasy ? poolMapEasy : maps;
  // The debug index counts in the full list, so it is ignored while the easy one is in use.
  const bool isChosen = !isEasy && debugMapId != -1;
  const int index = isChosen ? debugMapId : GetRandom().Range(0, static_cast<int>(pool.size()));

  GetWorld().Instantiate(*pool.at(index));
  // Colours are matched to the full list by index, so easy maps keep the sky that the scene came
  // with.
  if (!isEasy) PaintSky(colorsCampaign.at(index));
  LimitCamera(bounds[0]);

  if (isEasy || std::ranges::count(kCloudlessMaps, index) > 0) cloud->SetActive(false);
  if (index == kLargeMap) {
    boundNormal->SetActive(false);
    boundLarge->SetActive(true);
    // Switches off the right limit that LimitCamera has just set.
    cameraBoundaries->useRight = false;
  }
}

void BattleManager::ChooseSurvivalMap() {
  boundSurvival->SetActive(true);
  for (const Handle<Object>& unused : {boundNormal, boundLarge, cloud}) unused->SetActive(false);
  LimitCamera(bounds[1]);
  PaintSky(colorsSurvival.at(0));
  GetWorld().Instantiate(*mapSurvivals.at(DataSceneManager::Instance().mapSurvivalId));
}

void BattleManager::LimitCamera(const Bounds& limits) {
  cameraBoundaries->top = limits.top;
  cameraBoundaries->bottom = limits.bottom;
  cameraBoundaries->left = limits.left;
  cameraBoundaries->right = limits.right;
}

void BattleManager::PaintSky(const BackgroundColor& colors) {
  backgroundLine->startColor = colors.startColor;
  backgroundLine->endColor = colors.endColor;
}

}  // namespace yard
