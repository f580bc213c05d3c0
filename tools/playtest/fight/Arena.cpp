/*
 * Starts the game straight in the "Gameplay" scene and steers it through the match record in
 * DataSceneManager. Prepare, which the constructor hands to the session, fills in that record and
 * provides the arena as the BattleScreens before it loads the scene. Arm only rewrites the record,
 * so new weapons need a Reload to show. The fight calls back through BattleScreens:
 * ShowBattlePanel picks the map, and the other calls are noted in `requests` with their time.
 */
#include "playtest/fight/Arena.h"

#include "battle/match/BattleManager.h"
#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "engine/content/Template.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/graphics/Image.h"
#include "playtest/harness/Managers.h"

namespace yard {
namespace {

/// Enough for the full list of maps to be used.
constexpr int kStagesWon = 11;
constexpr int kRightHero = 2;

}  // namespace

Arena::Arena(const ArenaSetup& setup) : session(setup.seed), setup(setup) {
  // Started in the body rather than among the initialisers, since Prepare reads the member
  // `setup`, which is declared after `session` and so is built after it.
  session.Start([this](World& world) { Prepare(world); });
}

void Arena::Prepare(World& world) {
  world.Get<Preferences>().SetInt(NameConstants::HandSetting, static_cast<int>(setup.hands));
  StartManagers();
  GameManager& game = GameManager::Instance();
  game.userData.isPlayTutorial = true;
  for (int stage = 1; stage <= kStagesWon; ++stage) game.userData.stageDatas.push_back({stage, 1});

  DataSceneManager& match = DataSceneManager::Instance();
  match.modePlay = setup.mode;
  match.stagePlay = 1;
  Arm(setup.left, setup.right);
  if (setup.mode == ModePlay::Survival) {
    match.mapSurvivalId = setup.map;
    match.dataSurvival = &game.configSurvivalSpawn.spawnSurvivalDatas.at(setup.map);
  }

  Object& sticks = world.Instantiate(Template::Parse(world.GetResources(), "Sticks",
                                                     R"({"extends": "Hud/Sticks", "Canvas": {}})"));
  sticks.KeepAcrossScenes();
  sticks.ForEach<Image>([](Image& image) { image.color = kClear; });  // They would hide the fight.
  sticks.Find(NameConstants::RightJoystick)->SetActive(setup.mode == ModePlay::TwoPlayer);
  world.Provide<BattleScreens>(*this);
  world.LoadScene("Gameplay");
}

void Arena::Arm(int left, int right) const {
  DataSceneManager& match = DataSceneManager::Instance();
  match.SetPlayer(0, left, -1, setup.pet);
  match.SetEnemyStage(kRightHero, right, -1, setup.pet);
  match.aiLevel = setup.level;  // In place of the stage's own.
}

void Arena::Reload() {
  GetWorld().LoadScene("Gameplay");
  session.Frame();
}

void Arena::Steps(int count) {
  const GameTime& time = GetWorld().Time();
  // The loop counts physics steps but checks only between frames, so a frame that runs more than
  // one step can pass the target. A count of 0 runs nothing.
  for (const int64_t last = time.stepCount + count; time.stepCount < last;) session.Frame();
}

// The round asks for this before it chooses its map.
void Arena::ShowBattlePanel() {
  BattleManager& battle = BattleManager::Instance();
  // cmp_greater_equal compares by value whatever the signedness of MapCount. With 12 maps, 11 is
  // accepted and 12 throws.
  if (setup.map < 0 || std::cmp_greater_equal(setup.map, battle.MapCount())) {
    throw PlaytestFailure("the maps are numbered from 0 to {}", battle.MapCount() - 1);
  }
  battle.debugMapId = setup.map;
}

void Arena::Note(const char* operation) { requests.push_back({operation, GetWorld().Time().now}); }

}  // namespace yard
