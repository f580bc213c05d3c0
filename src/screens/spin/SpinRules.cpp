/*
 * Draws what a spin aims at and turns the symbols at rest into a prize, reading the game manager's
 * tables on each call. `IsTripleSlot` and `GetTypeItem` make the weighted draws for the aim, while
 * `GetReward` judges only the symbols it is handed. Three equal symbols pay a jackpot or a drawn
 * item; anything else pays summed gold.
 */
#include "screens/spin/SpinRules.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "core/TableDraws.h"
#include "screens/reward/Grants.h"

namespace yard::SpinRules {
namespace {

// Positions in the table of triples.
constexpr size_t kGoldJackpot = 0;
constexpr size_t kGemJackpot = 1;
/// Paid when the tier drawn has nothing left to give.
constexpr int kConsolationGold = 2000;

// Returns a position in `rows`, not an id or an enum value stored in the row. Callers that use it
// as one depend on the table's order.
template <class Row>
int ChooseBy(const std::vector<Row>& rows, float Row::*weight) {
  std::vector<float> weights;
  weights.reserve(rows.size());
  for (const Row& row : rows) weights.push_back(row.*weight);
  return Helpers::Choose(weights);
}

const std::vector<ItemRateOrReward>& EntriesOf(SpinType type, SlotType slotType) {
  const std::vector<RateSlot>& slots = GetSpinRateByType(type).rateSlot;
  const auto slot = std::ranges::find(slots, slotType, &RateSlot::slotType);
  if (slot == slots.end()) throw std::out_of_range("slotType: the spin has no such outcome");
  return slot->itemRateOrRewards;
}

int64_t GetTotalGold(SpinType type, const Symbols& symbols) {
  const std::vector<ItemRateOrReward>& values = EntriesOf(type, SlotType::Random);
  int64_t total = 0;
  for (const Symbol symbol : symbols) {
    // Each number loses its fraction before it is added: three entries of 100.9 make 300, not 302.
    total += static_cast<int>(values.at(static_cast<size_t>(symbol)).number);
  }
  return total;
}

BaseItem Jackpot(size_t position) {
  return GameManager::Instance().configSpinRewardTriple.spinRewardTriples.at(position).item;
}

BaseItem RandomItemType(ItemType type) {
  const GameManager& manager = GameManager::Instance();
  const ConfigItemPrice& table = *manager.PriceTable(type);
  // Owning everything listed pays the gold jackpot, and no tier is drawn.
  if (manager.CountOwnerItemsListed(type) >= table.itemConfigs.size()) {
    return Jackpot(kGoldJackpot);
  }

  // The position drawn is taken as the tier itself, so the rate rows must stand in tier order,
  // from tier 0.
  const int tier = ChooseBy(manager.configSpinRateTier.spinRateTiers, &SpinRateTier::rate);
  std::vector<ItemConfig> candidates = ShownItems(table);
  std::erase_if(candidates, [&](const ItemConfig& row) {
    return row.tier != tier || manager.IsOwnerItem(type, row.id);
  });
  if (candidates.empty()) return MoneyItem(MoneyType::Gold, kConsolationGold);
  return {type, manager.GetRandom().Pick(candidates).id, 1};
}

}  // namespace

const SpinRate& GetSpinRateByType(SpinType type) {
  const std::vector<SpinRate>& rates = GameManager::Instance().configSpinRate.spinRates;
  const auto rate = std::ranges::find(rates, type, &SpinRate::spinType);
  if (rate == rates.end()) throw std::out_of_range("type: there is no such spin");
  return *rate;
}

bool IsTripleSlot(SpinType type) {
  // The row for `Triple` must stand in `rateSlot` at the position that equals its enum value.
  return ChooseBy(GetSpinRateByType(type).rateSlot, &RateSlot::rateSlot) ==
         static_cast<int>(SlotType::Triple);
}

Symbol GetTypeItem(SpinType type) {
  const std::vector<ItemRateOrReward>& entries = EntriesOf(type, SlotType::Triple);
  // Here `number` is a weight, whereas `GetTotalGold` reads the same field as gold.
  return static_cast<Symbol>(entries.at(ChooseBy(entries, &ItemRateOrReward::number)).id);
}

BaseItem GetReward(SpinType type, const Symbols& symbols) {
  if (std::ranges::count(symbols, symbols.front()) < kReelCount) {
    return MoneyItem(MoneyType::Gold, GetTotalGold(type, symbols));
  }
  switch (symbols.front()) {
    case Symbol::Gold:
      return Jackpot(kGoldJackpot);
    case Symbol::Weapon:
      return RandomItemType(ItemType::Weapon);
    case Symbol::Gem:
      return Jackpot(kGemJackpot);
    case Symbol::Character:
      return RandomItemType(ItemType::Character);
    case Symbol::Wing:
      return RandomItemType(ItemType::Wing);
  }
  // Reached only by a value outside the enum, such as one cast from a table id.
  throw std::out_of_range("symbols: there is no such symbol");
}

}  // namespace yard::SpinRules
