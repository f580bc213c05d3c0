#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

// The layers and tags by which the fight tells sides and body parts apart.

namespace yard {

/// As in assets/settings/Layers.json.
namespace layers {
inline constexpr Layer kPlayer{8};
inline constexpr Layer kPlayerAttack{9};
inline constexpr Layer kGround{10};
inline constexpr Layer kEnemy{11};
inline constexpr Layer kEnemyAttack{12};
/// The boot of player one, and of the other side.
inline constexpr Layer kFloorBlue{13};
inline constexpr Layer kFloorRed{14};
inline constexpr Layer kGhost{20};

/// The body parts of both sides.
inline constexpr LayerMask kFighters = LayerMask(kPlayer) | kEnemy;
}  // namespace layers

namespace tags {
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kHead = "Head";
/// A picture under a fighter that turns with it.
inline constexpr std::string_view kMirrored = "Mirrored";
inline constexpr std::string_view kParts = "Parts";
inline constexpr std::string_view kWeakPoint = "WeakPoint";
inline constexpr std::string_view kWeapon = "Weapon";
}  // namespace tags

}  // namespace yard
