#pragma once

#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

enum class SpinType { Normal, Ads };
BOOST_DESCRIBE_ENUM(SpinType, Normal, Ads)

enum class SlotType { Random, Triple };
BOOST_DESCRIBE_ENUM(SlotType, Random, Triple)

/// A reel symbol with a weight or an amount, depending on the outcome it is listed under.
struct ItemRateOrReward {
  int id = 0;
  float number = 0;
};
BOOST_DESCRIBE_STRUCT(ItemRateOrReward, (), (id, number))

/// One kind of outcome of a spin.
struct RateSlot {
  SlotType slotType = SlotType::Random;
  /// The weight of this kind.
  float rateSlot = 0;
  std::vector<ItemRateOrReward> itemRateOrRewards;
};
BOOST_DESCRIBE_STRUCT(RateSlot, (), (slotType, rateSlot, itemRateOrRewards))

/// The price and the odds of one way to spin.
struct SpinRate {
  int id = 0;
  SpinType spinType = SpinType::Normal;
  /// Gold for a paid spin.
  int cost = 0;
  /// Seconds between free spins.
  int cooldown = 0;
  std::vector<RateSlot> rateSlot;
};
BOOST_DESCRIBE_STRUCT(SpinRate, (), (id, spinType, cost, cooldown, rateSlot))

/// The lucky spin's odds: a row for each `SpinType`.
struct ConfigSpinRate : ConfigTable {
  std::vector<SpinRate> spinRates;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigSpinRate, (), (spinRates))

}  // namespace yard
