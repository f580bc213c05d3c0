#pragma once

#include "core/ModePlay.h"
#include "core/SingletonMonoDontDestroy.h"

namespace yard {

struct ItemConfig;
struct SpawnSurvivalData;

/// The match record: carries a match from the menus into the fight scene, and from round to round.
/// It is never saved.
class DataSceneManager : public SingletonMonoDontDestroy<DataSceneManager> {
 public:
  YARD_FIELDS(DataSceneManager, Component)

  static constexpr float kFullHpSurvival = 100;

  ModePlay modePlay = ModePlay::StoryMode;
  SettingHandPlay settingHandPlay = SettingHandPlay::OneHand;
  int stagePlay = 0;
  /// The computer opponent's level, 1 to 8; 0 until an opponent has been set.
  int aiLevel = 0;

  // -1 is no wing or no pet.
  int playerId = 0;
  int weaponPlayerId = 0;
  int wingPlayerId = 0;
  int petPlayerId = 0;
  int enemyId = 0;
  int weaponEnemyId = 0;
  int wingEnemyId = 0;
  int petEnemyId = 0;
  /// The stage's weapon for the opponent; -1 is a new random one every round.
  int configWeaponId = 0;
  std::string nameEnemy;
  std::string namePlayer;

  int roundSurvival = 1;
  float currentHpSurvival = kFullHpSurvival;
  int mapSurvivalId = 0;
  const SpawnSurvivalData* dataSurvival = nullptr;
  // Bonuses chosen for the next survival round.
  bool hasSurvivalShield = false;
  bool hasSurvivalAttack = false;

  int numberPlayerWin = 0;
  int numberEnemyWin = 0;

  /// Reads the control layout from the settings.
  void ChangeSettings();
  void ResetBattle();
  void SetPlayer(int skinId, int weaponId, int wingId, int petId);
  /// The opponent of `stagePlay`, which must be set first. A skin of -1 is a random henchman.
  void SetEnemyStage(int skinId, int weaponId, int wingId, int petId);
  /// Gives the story opponent its weapon for the next round.
  void UpdateWeapon();
  /// The online opponent.
  void SetEnemyRandom();
  void SetEnemyTwoPlayer();
  /// Sets both shown names.
  void GetName();
  /// The character's row, or none.
  const ItemConfig* GetItem(int itemId) const;
  /// What winning this match pays.
  int GetGold() const;

  /// Draws the next wave layout.
  void SetMapSurvival();
  void ResetSurvival();
  int NumberEnemyKill() const { return numberEnemyKill; }
  /// The last kill of the layout wins the round, if the player is alive.
  void SetNumberEnemyKill(int kills);

 private:
  void OnStart() override;
  const std::string& CharacterName(int id) const;

  int numberEnemyKill = 0;
};

}  // namespace yard
