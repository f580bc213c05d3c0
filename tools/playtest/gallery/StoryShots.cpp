#include "core/UtilityGame.h"
#include "playtest/gallery/Gallery.h"
#include "screens/router/UIController.h"
#include "screens/story/StoryModeWindowProperties.h"

namespace yard {
namespace {

void OpenMapAfter(int won) {
  GameManager& game = GameManager::Instance();
  game.userData.stageDatas.clear();
  for (int stage = 1; stage <= won; ++stage) {
    game.userData.stageDatas.push_back({stage, 1 + stage % StageData::kMostStars});
  }
  UIController::Instance().ShowStoryModeWindow(StoryModeWindowProperties::Of(game));
}

const Shot kStory("story", "the story map's pages, new, locked and won", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  OpenMapAfter(0);
  gallery.Take("story-new");
  gallery.hands.Tap("StoryModeWindow/Next");
  gallery.Take("story-locked");

  GameManager::Instance().userData.claimProgressStoryMode = {0};
  for (const int won : {14, 27, 33, UtilityGame::MaxStage}) {
    OpenMapAfter(won);
    gallery.Take(fmt::format("story-{}-won", won));
  }
});

}  // namespace
}  // namespace yard
