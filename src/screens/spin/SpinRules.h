#pragma once

#include <array>

#include "data/BaseItem.h"
#include "data/tables/ConfigSpinRate.h"

/// The lucky spin's odds and prizes, as the game manager's tables have them.
namespace yard::SpinRules {

/// In their order on a reel.
enum class Symbol { Gold, Weapon, Gem, Character, Wing };

inline constexpr int kSymbolCount = 5;
inline constexpr int kReelCount = 3;
using Symbols = std::array<Symbol, kReelCount>;

const SpinRate& GetSpinRateByType(SpinType type);

/// Draws whether a spin is aimed at three of a kind.
bool IsTripleSlot(SpinType type);
/// Draws the symbol that it is aimed at.
Symbol GetTypeItem(SpinType type);

/// What reels at rest on these symbols pay. It may draw an item, and grants nothing.
BaseItem GetReward(SpinType type, const Symbols& symbols);

}  // namespace yard::SpinRules
