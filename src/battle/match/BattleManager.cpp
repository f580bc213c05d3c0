/*
 * Sets up a round, lets the fighters go, passes damage on to the health bars and settles the
 * result. OnStart holds both heads and picks the map, and OnStep frees the heads when the
 * countdown ends. Damage arrives through ReduceHealth, and whoever sees a fighter beaten calls
 * FinishRound, which updates the score and the camera before it posts the event.
 */
#include "battle/match/BattleManager.h"

#include "battle/Countdown.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "battle/fighter/PetController.h"
#include "battle/match/BattleScreens.h"
#include "battle/match/HealthBar.h"
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/sound/AudioClipManager.h"
#include "data/import/Configs.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Resources.h"
#include "engine/render/views/CameraBoundaries.h"
#include "engine/render/views/CameraController.h"
#include "engine/render/views/GradientView.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(BattleManager)

namespace {

constexpr size_t kPlayerTarget = 0;
constexpr size_t kEnemyTarget = 1;
constexpr float kSmoothnessAfterRound = 0.15f;
/// The share of damage that gets past the survival shield bonus.
constexpr float kShieldedDamage = 0.5f;

bool IsSurvival() { return DataSceneManager::Instance().modePlay == ModePlay::Survival; }

}  // namespace

void BattleManager::CheckContent() const {
  if (camera2D->targets.size() != 2) throw ContentError("camera2D: needs two targets");
  if (maps.empty() || poolMapEasy.empty() || !mapTutorial) throw ContentError("lacks maps");
  // ChooseMap uses one index for both maps and colorsCampaign, so a shorter list of colours would
  // fail only when a late map is drawn.
  if (colorsCampaign.size() < maps.size() || colorsSurvival.empty()) {
    throw ContentError("lacks the colours of some maps");
  }
  const auto& waves = GetWorld().GetResources().Load<ConfigSurvivalSpawn>(Configs::kSurvivalSpawn);
  if (mapSurvivals.size() < waves.spawnSurvivalDatas.size()) {
    throw ContentError("mapSurvivals: needs a map for each layout of {}", Configs::kSurvivalSpawn);
  }
}

void BattleManager::OnEnable() {
  AudioClipManager::Instance().StopSound(SoundName::Menu);
  AudioClipManager::Instance().PlaySound(SoundName::Gameplay);
}

void BattleManager::OnStart() {
  GetWorld().Get<BattleScreens>().ShowBattlePanel();
  FreezeHeads();
  headEnemy->GetObject().Root().SetActive(!IsSurvival());

  // The tutorial goes before every mode: until it has been played, even survival starts on its
  // map.
  if (!GameManager::Instance().userData.isPlayTutorial) {
    GetWorld().Instantiate(*mapTutorial);
  } else if (IsSurvival()) {
    camera2D->RemoveTarget(kEnemyTarget);
    // In survival the player's head is free at once. The countdown still runs and later lifts the
    // constraints again, which changes nothing for this head.
    headPlayer->SetConstraints(Constraints::None);
    ChooseSurvivalMap();
  } else {
    ChooseMap();
  }
  if (DataSceneManager::Instance().modePlay == ModePlay::TwoPlayer) GiveEnemyFullAttention();
}

void BattleManager::OnStep() {
  // Also after a round decided in its first steps, whose end has held the heads again.
  if (CountDown(count)) ConstrainHeads(Constraints::None);
}

void BattleManager::ConstrainHeads(Constraints constraints) {
  if (headPlayer) headPlayer->SetConstraints(constraints);
  if (headEnemy) headEnemy->SetConstraints(constraints);
}

void BattleManager::GiveEnemyFullAttention() {
  CameraTarget& enemy = camera2D->targets.at(kEnemyTarget);
  enemy.horizontalInfluence = enemy.verticalInfluence = 1;
}

// In survival the shield halves what the player takes, so 20 damage costs 10 health. Damage to the
// enemy is dropped there, since healthEnemy serves only the other modes.
void BattleManager::ReduceHealth(bool isPlayer, float damage) {
  if (isPlayer) {
    const bool isShielded = IsSurvival() && DataSceneManager::Instance().hasSurvivalShield;
    healthPlayer->ReduceHealth(isShielded ? damage * kShieldedDamage : damage);
  } else if (!IsSurvival()) {
    healthEnemy->ReduceHealth(damage);
  }
}

void BattleManager::FinishRound(bool isPlayerWin) {
  // Sets the flag and tests its old value in one go. Health bars and kill zones can both report
  // the same defeat, and a second report must not raise the score again.
  if (std::exchange(isStop, true)) return;
  camera2D->horizontalSmoothness = camera2D->verticalSmoothness = kSmoothnessAfterRound;

  if (!IsSurvival()) {
    DataSceneManager& match = DataSceneManager::Instance();
    ++(isPlayerWin ? match.numberPlayerWin : match.numberEnemyWin);
    // Must come before the removal below: it finds the enemy's camera target by its index, and
    // taking out the player's target first would shift that index.
    if (!isPlayerWin) GiveEnemyFullAttention();
    camera2D->RemoveTarget(isPlayerWin ? kEnemyTarget : kPlayerTarget);
  }
  FreezeHeads();
  // The score and isWin are set before the event goes out, so its listeners find the result
  // settled.
  isWin = isPlayerWin;
  PostEvent(*this, EventID::FinishRound, isPlayerWin);
}

// If two pets share an id, the first in the list is used. The pet is told whom to follow inside
// the pool's spawn call.
void BattleManager::CreatePet(int id, Object& target, BaseCharacterDirection& owner) {
  const auto found = std::find_if(pets.begin(), pets.end(), [id](const Template* pet) {
    return PetController::IdOf(*pet) == id;
  });
  if (found == pets.end()) return;
  GetWorld().Use<ObjectPool>().Spawn(**found, target.Root(), [&](Object& pet) {
    pet.Require<PetController>().Follow(target, owner);
  });
}

}  // namespace yard
