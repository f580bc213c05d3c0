#pragma once

#include "core/ModePlay.h"
#include "core/SingletonMonoDontDestroy.h"
#include "core/profile/UserData.h"
#include "data/ConfigTables.h"
#include "localization/Language.h"

namespace yard {

class Localization;
class TimeManager;

/// Each names a template under "Scenes/".
BOOST_DEFINE_ENUM_CLASS(SceneName, LoadingScene, Home, Gameplay)

/// The state of the game that outlives its scenes: the profile and the tables, and every operation
/// on them. An operation that changes the profile saves it, unless it says otherwise.
class GameManager : public SingletonMonoDontDestroy<GameManager>, public ConfigTables {
 public:
  Handle<TimeManager> timeManager;
  YARD_FIELDS(GameManager, Component, timeManager)

  /// The start-up sequence sets it to the result of `LoadUserData`.
  UserData userData;
  /// Whose loadout the inventory and the previews edit: player 1 or 2.
  int playerSelectedId = 1;
  /// Set by the start-up sequence.
  Localization* localization = nullptr;
  std::vector<Language> systemLanguages;

  void Init() override;
  bool IsSupportLanguage(SystemLanguage language) const;
  /// Calls back `delay` scaled seconds after the scene has loaded, whatever became of the caller.
  void LoadScene(SceneName sceneName, std::function<void()> callback = {}, float delay = 0);

  // The save (GameManagerSave.cpp)

  /// The stored profile, fit to run on, or a new one. See docs/saves.md. Throws, reading nothing,
  /// when the tables did not load: a repair against them would undo the player's choices.
  UserData LoadUserData();
  /// Does nothing before the stored profile has been loaded, which it would overwrite.
  void SaveUserData();
  /// True once, if the save was found damaged.
  bool TakeDamagedSaveNotice() { return std::exchange(hasDamagedSaveNotice, false); }

  // Items and money (GameManagerItems.cpp)

  /// Makes a missing entry, and so makes the item owned. Good until the next entry is made.
  BaseItem& GetOwnerUserItem(ItemType type, int id);
  int64_t GetResourceGold();
  int64_t GetResourceGem();
  void AddItem(const BaseItem& itemAdd) {
    AddItem(itemAdd.itemType, itemAdd.itemId, itemAdd.number);
  }
  void AddItem(ItemType type, int id, int64_t number);
  /// Does nothing when there is less than `number`.
  void SubItem(ItemType type, int id, int64_t number);
  /// Never true of money.
  bool IsOwnerItem(const BaseItem& item) const { return IsOwnerItem(item.itemType, item.itemId); }
  bool IsOwnerItem(ItemType type, int id) const;
  /// How many rows of the type's price table the player owns. A save may hold items that the
  /// tables do not list, which this leaves out.
  size_t CountOwnerItemsListed(ItemType type) const;

  // Draws (GameManagerDraws.cpp)

  std::vector<ItemConfig> GetCharacterAvailable() const;
  std::vector<ItemConfig> GetWeaponAvailable() const;
  /// One that the inventory shows and the player lacks, if any is left.
  std::optional<BaseItem> GetRandomItem(ItemType type) const;
  /// Redraws, for the rest of the run, the main item of the shop's own pack with this id (never one
  /// of the sale offer's). False when none is left, or when the shop has no such pack.
  bool RandomItemShopConfig(int packId);
  /// Up to three weapons that the player lacks.
  std::vector<ItemConfig> GetRandomTryWeapon() const;
  /// Counts a match, and on every fifth offers weapons to try.
  void CheckShowTryWeapon();

  // Ads watched, stages and match gold (GameManagerProgress.cpp)

  int GetNumberCountAdsItem(ItemType type, int id) const;
  void AddCountAdsItem(ItemType type, int id);
  int GetNumberCountAdsPackShop(int id) const;
  void AddCountAdsPackShop(int id);
  void ResetCountAdsPackShop(int id);
  /// One more star for the stage, up to three.
  void AddPassStage(int stage);
  int GetStarStage(int stage) const;
  int GetAllStar() const;
  /// Throws for a story stage without a row.
  int GetGoldFinishGame(ModePlay mode, int stage) const;

  // Leaderboards (GameManagerRanks.cpp)

  /// Generates the board if it is empty, and else gives it a day's play.
  void FakeRankCampaign();
  void FakeRankSurvival();
  /// Makes the player's own row if there is none. Does not save.
  void CreateRankCampaign();
  void CreateRankSurvival();
  void AddRankCampaign(bool isWin);
  void AddRankSurvival(int bestRound);
  /// Renumbers the rows as they stand. Does not save.
  void SetRankCampaign();
  void SetRankSurvival();
  std::string GetRandomName() const;

  // The daily reset (GameManagerDaily.cpp)

  void NewDay();
  /// Starts a new week of the login calendar, with its items redrawn for the rest of the run.
  void ResetDailyReward();
  bool CanClaimRewardLogin() const;
  bool CanClaimRewardProgress() const;

 private:
  void OnCreate() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { SaveUserData(); }

  Routine AwaitScene(std::function<void()> callback, float delay);
  std::vector<ItemConfig> GetUnowned(ItemType type) const;
  void FakeRank(RankType type);

  bool hasTables = false;
  bool hasLoadedUserData = false;
  bool hasDamagedSaveNotice = false;
};

}  // namespace yard
