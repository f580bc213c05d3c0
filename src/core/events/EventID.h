#pragma once

#include <cstdint>
#include <typeinfo>

namespace yard {

/// What can be posted on the event bus, and the value that travels with it, if any.
enum class EventID : int32_t {
  None,
  ChangeGold,
  ChangeGem,
  PlayerTakeDamage,
  EnemyTakeDamage,
  ChooseItem,  ///< ItemInventoryData
  RemoveItemSelected,
  BuyItem,       ///< ItemInventoryData
  ChangeHero,    ///< int: the id
  ChangeWeapon,  ///< int: the id
  ChangeWing,    ///< int: the id
  ChangePet,     ///< int: the id
  EndGame,       ///< EndGameProperties
  FinishRound,   ///< bool: whether the player won
  CloseVS,
  ChangeSettingsHand,
  PlayerRegenHealth,  ///< float: the health gained
  EnemyRegenHealth,   ///< float: the health gained
  ClaimRewardLogin,   ///< int: the day, from 1
  AnimateCoin,        ///< int64_t: the amount
  AnimateGem,         ///< int64_t: the amount
  ClaimRewardProgress,
  ShowTwoPlayer,
  CloseTwoPlayer,
  EnemySurvivalDead,
  ChangeLanguage,
  TryWeapon,  ///< int: the weapon's id
};

/// Throws unless the event carries a value of this type; `void` stands for none.
void CheckValueType(EventID eventID, const std::type_info& type);

}  // namespace yard
