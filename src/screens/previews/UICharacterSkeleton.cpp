/*
 * Keeps the two ids it was last given and dresses the skeleton through a temporary FighterLook,
 * which leaves the wings off.
 */
#include "screens/previews/UICharacterSkeleton.h"

#include "engine/content/ComponentType.h"
#include "screens/previews/FighterLook.h"

namespace yard {

YARD_COMPONENT(UICharacterSkeleton)

void UICharacterSkeleton::SetSkin(bool isAnimation, int heroId, int weaponId) {
  activeCharacterId = heroId;
  activeWeaponId = weaponId;
  FighterLook{heroId, weaponId}.ShowOn(*skeletonView, isAnimation);
}

}  // namespace yard
