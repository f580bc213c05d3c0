/*
 * Plays a real round of the game for benchmarks and keeps it from ending. The constructor starts a
 * session, writes the chosen mode, weapons and pets into the shared DataSceneManager, and loads
 * the gameplay scene until the wanted map comes up. Tend belongs before each frame: it undoes the
 * last frame's damage, tops up the henchmen, moves the pets and lets the bot play. Play pairs it
 * with the session's frame, and a caller that times frames can run the two apart.
 */
#include "Fight.h"

#include "battle/fighter/PetController.h"
#include "battle/match/BattleManager.h"
#include "battle/match/HealthBar.h"
#include "battle/survival/SpawnPoint.h"
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/ObjectPool.h"
#include "playtest/harness/Arrival.h"
#include "screens/loading/StartUp.h"

namespace yard {
namespace {

constexpr int kLevel = 8;
constexpr int kWing = 13;
constexpr int kPet = 7;
constexpr int kMostDraws = 1000;
/// Every so often the pets are put out of reach, on either side in turn, so that they wait, run
/// and turn round as they do when their fighters run off.
constexpr int kFramesBetweenPetMoves = 150;
constexpr float kPetMove = 8;
const std::string kHenchman = "SurvivalEnemy";

}  // namespace

Fight::Fight(const FightSetup& setup) : setup(setup), bot(session, kLevel, 1) {
  StartAtHome(session);
  AddTestStage();

  DataSceneManager& match = DataSceneManager::Instance();
  match.modePlay = setup.enemies > 0 ? ModePlay::Survival : ModePlay::StoryMode;
  match.stagePlay = 1;
  match.SetPlayer(0, setup.left, kWing, kPet);
  match.SetEnemyStage(2, setup.right, kWing, kPet);
  match.aiLevel = kLevel;
  endlessWave.allEnemy = setup.enemies;
  LoadRoundOnMap();
}

// A round draws its own map.
void Fight::LoadRoundOnMap() {
  DataSceneManager& match = DataSceneManager::Instance();
  // Nothing is drawn if the map is already there. Otherwise each pass loads the scene and runs one
  // frame before looking again, up to kMostDraws times, so a misspelt map name ends in a failure
  // and not an endless loop.
  for (int draw = 0; !session.GetWorld().FindObject(setup.map); ++draw) {
    if (draw == kMostDraws) throw PlaytestFailure("no round is fought on {}", setup.map);
    match.SetMapSurvival();
    // This is the address of a member, so the Fight has to outlive the round that reads it.
    match.dataSurvival = &endlessWave;
    GameManager::Instance().LoadScene(SceneName::Gameplay);
    session.Frame();
  }
}

void Fight::Tend() {
  const BattleManager& battle = BattleManager::Instance();
  if (battle.IsRoundOver()) throw PlaytestFailure("the round on {} has ended", setup.map);
  battle.healthPlayer->currentHealth = battle.healthEnemy->currentHealth = HealthBar::kMaxHealth;
  if (setup.enemies > 0) Reinforce();
  if (++framesTended % kFramesBetweenPetMoves == 0) SendPetsAway();
  bot.Play();
}

void Fight::SendPetsAway() {
  // Frame 150 is no multiple of 300 and sends the pets left, frame 300 sends them right, and so on
  // in turn.
  const bool isRight = framesTended % (2 * kFramesBetweenPetMoves) == 0;
  session.GetWorld().ForEachActive<PetController>([&](PetController& pet) {
    Object& object = pet.GetObject();
    object.SetPosition(object.Position() + Vec2{isRight ? kPetMove : -kPetMove, 0});
  });
}

void Fight::Reinforce() {
  World& world = session.GetWorld();
  // The kill counter can end the round, so it is put back to 0 before every frame.
  DataSceneManager::Instance().SetNumberEnemyKill(0);
  int present = 0;
  for (Object* root : world.Roots()) present += root->IsActive() && root->name == kHenchman;
  if (present >= setup.enemies) return;

  std::vector<Vec2> doors;
  world.ForEachActive<SpawnPoint>(
      [&](const SpawnPoint& point) { doors.push_back(point.GetObject().Position()); });
  // At most one henchman arrives per frame. The number present picks the door: with 3 doors and 7
  // present, 7 % 3 = 1 takes the second.
  world.Use<ObjectPool>().Spawn(world.GetResources().Load<Template>("Fighters/" + kHenchman),
                                doors.at(present % doors.size()));
}

void Fight::Play(double seconds) {
  for (double played = 0; played < seconds; played += Session::kFrameSeconds) {
    Tend();
    session.Frame();
  }
}

}  // namespace yard
