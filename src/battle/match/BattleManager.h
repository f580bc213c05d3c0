#pragma once

#include "battle/props/BackgroundColor.h"
#include "core/SingletonMono.h"
#include "engine/physics/Body.h"

namespace yard {

class BaseCharacterDirection;
class CameraBoundaries;
class CameraController;
class GradientView;
class HealthBar;
class IWeapon;

/// How far the camera may look.
struct Bounds {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
};
BOOST_DESCRIBE_STRUCT(Bounds, (), (top, bottom, left, right))

/// Runs one round: every round is one load of the fight scene. What must outlive a round is in the
/// match record.
class BattleManager final : public SingletonMono<BattleManager> {
 public:
  Handle<Body> headPlayer;
  Handle<Body> headEnemy;
  Handle<Object> hipPlayer;
  Handle<Object> hipEnemy;
  Handle<HealthBar> healthPlayer;
  Handle<HealthBar> healthEnemy;
  Handle<BaseCharacterDirection> playerDirection;
  Handle<IWeapon> playerWeapon;
  /// An index into the full list of maps to use in place of a random one, or -1.
  int debugMapId = -1;
  /// Whether the player won the round, once it is over.
  bool isWin = false;

  bool IsRoundOver() const { return isStop; }
  size_t MapCount() const { return maps.size(); }

  void ReduceHealth(bool isPlayer, float damage);
  /// Only the first call of a round counts.
  void FinishRound(bool isPlayerWin);
  void FreezeHeads() { ConstrainHeads(Constraints::FreezeAll); }
  /// Goes on to the next round, the revive offer or the end of the match, as the mode has it.
  void CheckEndGame();
  static void CallbackCloseVSPanel();

  /// Does nothing for an id that no pet has.
  void CreatePet(int id, Object& target, BaseCharacterDirection& owner);

  void CheckContent() const override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void ConstrainHeads(Constraints constraints);
  void GiveEnemyFullAttention();

  // BattleManagerMaps.cpp
  void ChooseMap();
  void ChooseSurvivalMap();
  void LimitCamera(const Bounds& limits);
  void PaintSky(const BackgroundColor& colors);

  // BattleManagerEndings.cpp
  void EndStoryRound();
  void EndOnlineRound();
  void EndTwoPlayerRound();
  void EndSurvivalRound();
  void OfferRevive();
  void EndMatch(bool countsAsWon);
  void StartNextRound();

  /// Its first target is the player, and its second the enemy.
  Handle<CameraController> camera2D;
  Handle<CameraBoundaries> cameraBoundaries;
  /// The first is for every map but survival's, and the second for those.
  std::array<Bounds, 2> bounds;

  std::vector<const Template*> maps;
  std::vector<const Template*> poolMapEasy;
  const Template* mapTutorial = nullptr;
  std::vector<const Template*> mapSurvivals;
  Handle<GradientView> backgroundLine;
  std::vector<BackgroundColor> colorsCampaign;
  std::vector<BackgroundColor> colorsSurvival;
  Handle<Object> boundNormal;
  Handle<Object> boundLarge;
  Handle<Object> boundSurvival;
  Handle<Object> cloud;
  std::vector<const Template*> pets;

  YARD_FIELDS(BattleManager, Component, headPlayer, headEnemy, hipPlayer, hipEnemy, healthPlayer,
              healthEnemy, playerDirection, debugMapId, camera2D, cameraBoundaries, bounds, maps,
              poolMapEasy, mapTutorial, mapSurvivals, backgroundLine, colorsCampaign,
              colorsSurvival, boundNormal, boundLarge, boundSurvival, cloud, pets)

  /// Physics steps until the fighters, who start hanging by their heads, are let go.
  int count = 100;
  bool isStop = false;
};

}  // namespace yard
