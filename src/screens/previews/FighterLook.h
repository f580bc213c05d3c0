#pragma once

#include <string>
#include <string_view>

namespace yard {

class SkeletonPlayer;

/// Who a preview of the fighter skeleton shows, and with what.
struct FighterLook {
  static constexpr int kNoWing = -1;

  int characterId = 0;
  int weaponId = 0;
  int wingId = kNoWing;

  /// Dresses the figure and lets it idle, after showing the weapon off if `isAnimation`.
  void ShowOn(SkeletonPlayer& figure, bool isAnimation) const;
};

/// Whether the slot of the fighter skeleton holds what a weapon fires at an opponent, or the flash
/// where it lands: these fly out of the preview's frame, and the rest stays in it.
bool IsThrownSlot(std::string_view slot);

/// The sword's for an id without a weapon.
std::string GetSkinWeapon(int weaponId);
/// A bare-handed one for an id without a weapon.
std::string_view GetAnimationWeapon(int weaponId);

}  // namespace yard
