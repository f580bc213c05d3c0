/*
 * Shows a fighter's loadout on a skeleton and follows the inventory's events. The look being worn
 * is kept apart from the profile: Wear changes the look alone, Store writes the profile and saves
 * it, and UpdateView copies the profile back over the look. The class for player two only
 * redirects the three profile references and shares all the rest.
 */
#include "screens/previews/UIMixAndMatchCharacter.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/ItemInventoryData.h"
#include "engine/content/ComponentType.h"

namespace yard {
namespace {

UserData& Profile() { return GameManager::Instance().userData; }

// Returns a reference, so that one mapping serves both the worn look and the profile. Callers must
// keep the order of hero, weapon and wing, since three plain ints can be swapped without an error.
int& OfType(ItemType type, int& hero, int& weapon, int& wing) {
  if (type == ItemType::Character) return hero;
  if (type == ItemType::Weapon) return weapon;
  if (type == ItemType::Wing) return wing;
  throw std::out_of_range(
      fmt::format("a fighter cannot wear item type {}", static_cast<int>(type)));
}

}  // namespace

YARD_COMPONENT(UIMixAndMatchCharacter)
YARD_COMPONENT(UIMixAndMatchCharacterTwo)

int& UIMixAndMatchCharacter::HeroSelectedId() const { return Profile().heroSelectedId; }
int& UIMixAndMatchCharacter::WeaponSelectedId() const { return Profile().weaponSelectedId; }
int& UIMixAndMatchCharacter::WingSelectedId() const { return Profile().wingSelectedId; }

int& UIMixAndMatchCharacterTwo::HeroSelectedId() const { return Profile().heroSelectedIdP2; }
int& UIMixAndMatchCharacterTwo::WeaponSelectedId() const { return Profile().weaponSelectedIdP2; }
int& UIMixAndMatchCharacterTwo::WingSelectedId() const { return Profile().wingSelectedIdP2; }

void UIMixAndMatchCharacter::OnCreate() {
  if (!isListenEvent) return;
  RegisterListener(*this, EventID::ChangeHero, [this](int id) { ChangeHero(id); });
  RegisterListener(*this, EventID::ChangeWeapon, [this](int id) { ChangeWeapon(id); });
  RegisterListener(*this, EventID::ChangeWing, [this](int id) { ChangeWing(id); });
  RegisterListener(*this, EventID::BuyItem,
                   [this](const ItemInventoryData& data) { BuyItem(data); });
}

void UIMixAndMatchCharacter::OnEnable() {
  // On every showing, since a two-player match can start while an unowned item is being tried on.
  if (isListenEvent) UpdateView(true);
}

void UIMixAndMatchCharacter::UpdateView(bool isAnimation) {
  active = {HeroSelectedId(), WeaponSelectedId(), WingSelectedId()};
  UpdateCombinedSkin(isAnimation);
}

void UIMixAndMatchCharacter::BuyItem(const ItemInventoryData& data) {
  // Pet and None leave here, because OfType would throw for them.
  if (!IsBeingEdited() || data.type == ItemType::Pet || data.type == ItemType::None) return;
  // A bought character goes straight to its idle; a weapon or a wing has the weapon's animation
  // played first.
  Wear(data.type, data.id, data.type != ItemType::Character);
  Store(data.type, data.id);
}

bool UIMixAndMatchCharacter::IsBeingEdited() const {
  return playerId == GameManager::Instance().playerSelectedId;
}

void UIMixAndMatchCharacter::Change(ItemType type, int id) {
  if (!IsBeingEdited()) return;
  Wear(type, id, true);
  // An item that is not owned is only tried on: the look changes, the profile does not, and the
  // next UpdateView takes it off again.
  if (GameManager::Instance().IsOwnerItem(type, id)) Store(type, id);
}

void UIMixAndMatchCharacter::Wear(ItemType type, int id, bool isAnimation) {
  OfType(type, active.characterId, active.weaponId, active.wingId) = id;
  UpdateCombinedSkin(isAnimation);
}

void UIMixAndMatchCharacter::Store(ItemType type, int id) const {
  OfType(type, HeroSelectedId(), WeaponSelectedId(), WingSelectedId()) = id;
  GameManager::Instance().SaveUserData();
}

void UIMixAndMatchCharacter::UpdateCombinedSkin(bool isAnimation) const {
  active.ShowOn(*skeletonView, isAnimation);
  // The wing animation loops on track 1, apart from the weapon and idle animations that ShowOn
  // puts on track 0.
  skeletonView->Queue(1, "wing", Playback::Loop);
}

}  // namespace yard
