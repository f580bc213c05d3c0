#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "playtest/gallery/Gallery.h"
#include "screens/loading/StartUp.h"

namespace yard {
namespace {

constexpr int kMostRounds = 1000;
/// The fighters have just been let go.
constexpr double kSecondsIntoRound = 2.3;

/// The names of the maps in one of the battle manager's lists.
std::set<std::string> MapsIn(World& world, std::string_view list) {
  const Json scene = world.GetResources().Load<Template>("Scenes/Gameplay").Root();
  const Json manager = scene.Find("children").value().Find("BattleManager").value();
  const Json paths = manager.Find("BattleManager").value().Find(list).value();
  std::set<std::string> names;
  for (size_t i = 0; i < paths.Size(); ++i) {
    names.insert(std::filesystem::path(paths[i].AsText()).filename());
  }
  return names;
}

/// With fighters and, for survival, a wave layout drawn at random.
void StartRound(Gallery& gallery, ModePlay mode) {
  DataSceneManager& match = DataSceneManager::Instance();
  match.modePlay = mode;
  match.SetPlayer(0, 0, -1, -1);
  match.SetEnemyRandom();
  match.SetMapSurvival();
  match.ResetSurvival();
  GameManager::Instance().LoadScene(SceneName::Gameplay);
  gallery.session.Frame();
}

/// A round draws its own map, so this starts rounds until it has seen them all.
void TakeAllOf(Gallery& gallery, std::string_view list, ModePlay mode) {
  World& world = gallery.session.GetWorld();
  std::set<std::string> unseen = MapsIn(world, list);
  for (int round = 0; !unseen.empty(); ++round) {
    if (round == kMostRounds) throw PlaytestFailure("no round is fought on {}", *unseen.begin());
    StartRound(gallery, mode);
    std::erase_if(unseen, [&](const std::string& name) {
      if (!world.FindObject(name)) return false;
      gallery.Take("map-" + name, kSecondsIntoRound);
      return true;
    });
  }
}

const Shot kMaps("maps", "every map of the fight scene", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  TakeAllOf(gallery, "poolMapEasy", ModePlay::OnlineMatch);
  AddTestStage();
  TakeAllOf(gallery, "maps", ModePlay::OnlineMatch);
  TakeAllOf(gallery, "mapSurvivals", ModePlay::Survival);
  GameManager::Instance().userData.isPlayTutorial = false;
  StartRound(gallery, ModePlay::StoryMode);
  gallery.Take("map-Tutorial", kSecondsIntoRound);
});

}  // namespace

}  // namespace yard
