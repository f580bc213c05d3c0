/*
 * Holds one match's choices and scores, and fills in the opponent from the stage's settings, by
 * random draws, or from the second player's saved loadout. Each of these three paths calls GetName
 * once `enemyId` is set, since the shown name may come from it. In survival, the drawn wave layout
 * gives the kill count at which SetNumberEnemyKill ends the round.
 */
#include "core/DataSceneManager.h"

#include "core/GameManager.h"
#include "core/HandSetting.h"
#include "core/Upcalls.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/platform/Preferences.h"
#include "localization/Localization.h"

namespace yard {
namespace {

constexpr int kRandomId = -1;
constexpr int kNoItem = -1;
constexpr int kFirstHenchman = 13;
constexpr int kLastHenchman = 15;

constexpr int kStagesPerBoss = 5;
constexpr int kLowestLevel = 1;
constexpr int kLowestBossLevel = 5;
constexpr int kHighestLevel = 8;

/// From `first` up to the table's last id.
template <class Row>
int DrawId(Random& random, const std::vector<Row>& rows, int first = 0) {
  // The upper bound is excluded, and ids are taken to run from 0 without gaps: 10 rows give 0 to
  // 9, and a `first` of -1 adds -1 for no item.
  return random.Range(first, static_cast<int>(rows.size()));
}

}  // namespace

YARD_COMPONENT(DataSceneManager)

void DataSceneManager::OnStart() {
  RegisterListener(*this, EventID::ChangeSettingsHand, [this] { ChangeSettings(); });
  ChangeSettings();
}

void DataSceneManager::ChangeSettings() {
  settingHandPlay = ReadHandSetting(GetWorld().Get<Preferences>());
}

void DataSceneManager::ResetBattle() { numberPlayerWin = numberEnemyWin = 0; }

void DataSceneManager::SetPlayer(int skinId, int weaponId, int wingId, int petId) {
  playerId = skinId;
  weaponPlayerId = weaponId;
  wingPlayerId = wingId;
  petPlayerId = petId;
}

void DataSceneManager::SetEnemyStage(int skinId, int weaponId, int wingId, int petId) {
  Random& random = GetRandom();
  enemyId = skinId == kRandomId ? random.Range(kFirstHenchman, kLastHenchman + 1) : skinId;
  petEnemyId = petId;
  configWeaponId = weaponId;
  wingEnemyId = wingId;
  // Every fifth stage gets the higher range: stage 10 leaves 10 % 5 = 0 and draws 5 to 8, while
  // stage 7 leaves 2 and draws 1 to 4.
  aiLevel = stagePlay % kStagesPerBoss == 0 ? random.Range(kLowestBossLevel, kHighestLevel + 1)
                                            : random.Range(kLowestLevel, kLowestBossLevel);
  UpdateWeapon();
  GetName();
}

void DataSceneManager::UpdateWeapon() {
  const auto& weapons = GameManager::Instance().configWeaponPrice.itemConfigs;
  // `configWeaponId` keeps the -1, so each call draws again rather than settling on the first
  // weapon.
  weaponEnemyId = configWeaponId == kRandomId ? DrawId(GetRandom(), weapons) : configWeaponId;
}

void DataSceneManager::SetEnemyRandom() {
  const GameManager& game = GameManager::Instance();
  Random& random = GetRandom();
  weaponEnemyId = DrawId(random, game.configWeaponPrice.itemConfigs);
  wingEnemyId = DrawId(random, game.configWingPrice.itemConfigs, kNoItem);
  petEnemyId = DrawId(random, game.configPetPrice.itemConfigs, kNoItem);
  enemyId = DrawId(random, game.configCharacterSkin.characterSkins);
  GetName();
  // Only an unset level is drawn; one from an earlier opponent stays.
  if (aiLevel < kLowestLevel) aiLevel = random.Range(kLowestLevel, kHighestLevel + 1);
}

void DataSceneManager::SetEnemyTwoPlayer() {
  const UserData& profile = GameManager::Instance().userData;
  weaponEnemyId = profile.weaponSelectedIdP2;
  wingEnemyId = profile.wingSelectedIdP2;
  petEnemyId = profile.petSelectedIdP2;
  enemyId = profile.heroSelectedIdP2;
  GetName();
}

void DataSceneManager::GetName() {
  const GameManager& game = GameManager::Instance();
  if (modePlay == ModePlay::OnlineMatch) {
    namePlayer = Localized("you");
    nameEnemy = game.GetRandomName();
  } else {
    // CharacterName throws for an id without a row, so `enemyId` must be a listed character by
    // now.
    namePlayer = CharacterName(game.userData.heroSelectedId);
    nameEnemy = CharacterName(enemyId);
  }
}

const std::string& DataSceneManager::CharacterName(int id) const {
  const ItemConfig* row = GetItem(id);
  if (!row) throw std::out_of_range(fmt::format("there is no character {}", id));
  return row->name;
}

const ItemConfig* DataSceneManager::GetItem(int itemId) const {
  return GameManager::Instance().configCharacterPrice.Find(itemId);
}

int DataSceneManager::GetGold() const {
  return GameManager::Instance().GetGoldFinishGame(modePlay, stagePlay);
}

void DataSceneManager::SetMapSurvival() {
  const auto& layouts = GameManager::Instance().configSurvivalSpawn.spawnSurvivalDatas;
  mapSurvivalId = DrawId(GetRandom(), layouts);
  // Points into the table's own vector, so it holds only while those rows stay in place.
  dataSurvival = &layouts.at(mapSurvivalId);
}

void DataSceneManager::ResetSurvival() {
  roundSurvival = 1;
  currentHpSurvival = kFullHpSurvival;
  hasSurvivalShield = hasSurvivalAttack = false;
  SetNumberEnemyKill(0);
}

void DataSceneManager::SetNumberEnemyKill(int kills) {
  numberEnemyKill = kills;
  // The count must equal `allEnemy` exactly: with 12 enemies the twelfth kill wins, and only while
  // health is above 0. Without a layout nothing is won.
  const bool isWon = dataSurvival && kills == dataSurvival->allEnemy && currentHpSurvival > 0;
  auto* round = GetWorld().Find<RoundEnd>();
  if (isWon && round) round->FinishRound(true);
}

}  // namespace yard
