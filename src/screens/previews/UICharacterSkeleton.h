#pragma once

#include "engine/ui/graphics/UiSkeleton.h"

namespace yard {

/// A plain preview of a character with a weapon, set from code.
class UICharacterSkeleton : public Component {
 public:
  int activeCharacterId = 0;
  int activeWeaponId = 0;
  Handle<UiSkeleton> skeletonView;
  YARD_FIELDS(UICharacterSkeleton, Component, activeCharacterId, activeWeaponId, skeletonView)

  /// With `isAnimation`, it shows the weapon off before it idles.
  void SetSkin(bool isAnimation, int heroId, int weaponId);

 private:
  void OnStart() override { SetSkin(false, activeCharacterId, activeWeaponId); }
};

}  // namespace yard
