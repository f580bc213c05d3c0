/*
 * Photographs the story map at several points of progress. OpenMapAfter overwrites the stages in
 * the live profile and shows the map again, so no stage has to be played. The taps that follow a
 * call depend on the progress it set.
 */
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
    // Varies the stars without ever giving 0: if kMostStars were 3, stages 1, 2 and 3 would get 2,
    // 3 and 1.
    game.userData.stageDatas.push_back({stage, 1 + stage % StageData::kMostStars});
  }
  UIController::Instance().ShowStoryModeWindow(StoryModeWindowProperties::Of(game));
}

const Shot kStory("story", "the story map: new, locked, won, pressed", [](Gallery& gallery) {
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
  // From a stage won back to the next, as a player goes.
  OpenMapAfter(14);
  gallery.hands.Tap("Stage12");
  gallery.Take("story-won-pressed", 0.3);
  gallery.hands.Tap("Stage15");
  gallery.Take("story-next-pressed", 0.3);
});

}  // namespace
}  // namespace yard
