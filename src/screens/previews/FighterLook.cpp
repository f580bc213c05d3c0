/*
 * Turns item ids into the names that the fighter skeleton uses, and dresses a figure with them.
 * ShowOn merges the character, weapon and optional wing skins into one, sets it, and then lines up
 * the animations on track 0.
 */
#include "screens/previews/FighterLook.h"

#include <fmt/format.h>

#include <array>

#include "core/Helpers.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

namespace yard {
namespace {

/// By id, as the skeleton names their skins and animations.
constexpr std::array kWeaponNames{"Sword",  "Hammer",      "Grappin", "Gun",        "Magic_Wand",
                                  "Bow",    "Boomerang",   "Boxing",  "Ice_cream",  "Boot",
                                  "Guitar", "Katana",      "Boom",    "Portal_Gun", "Sickle",
                                  "Axe",    "Lance",       "Sniper",  "Shield",     "Gauntlet",
                                  "Spear",  "Light_Saber", "Bazooka", "Shuriken"};

// Id 0 is the first name and 23 the last; negative ids, and those from 24 up, have no weapon.
bool IsWeapon(int id) { return id >= 0 && id < std::ssize(kWeaponNames); }

}  // namespace

bool IsThrownSlot(std::string_view slot) {
  return slot == "shot" || slot == "secondShot" || slot == "burst";
}

// Id 1 gives "Weapon/Hammer", while -1 and 24 both give "Weapon/Sword".
std::string GetSkinWeapon(int weaponId) {
  return fmt::format("Weapon/{}", kWeaponNames[IsWeapon(weaponId) ? weaponId : 0]);
}

std::string_view GetAnimationWeapon(int weaponId) {
  return IsWeapon(weaponId) ? kWeaponNames[weaponId] : "glove";
}

void FighterLook::ShowOn(SkeletonPlayer& figure, bool isAnimation) const {
  const SkeletonData& data = figure.Data();
  Skin combined("character-combined");
  combined.Add(data.GetSkin(Helpers::GetSkinCharacter(characterId)));
  combined.Add(data.GetSkin(GetSkinWeapon(weaponId)));
  // Only kNoWing skips the lookup; any other id is taken to have a wing skin.
  if (wingId != kNoWing) combined.Add(data.GetSkin(Helpers::GetSkinWing(wingId)));
  figure.SetSkin(std::move(combined));

  if (isAnimation) figure.Play(0, GetAnimationWeapon(weaponId), Playback::Once);
  // Queued rather than played, so that it follows the weapon's single pass instead of cutting it
  // off.
  figure.Queue(0, "idle", Playback::Loop);
}

}  // namespace yard
