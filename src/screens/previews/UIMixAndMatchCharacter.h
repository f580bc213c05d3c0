#pragma once

#include "data/BaseItem.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "screens/previews/FighterLook.h"

namespace yard {

struct ItemInventoryData;

/// Player one's fighter on the home screen. It wears whatever is chosen in the inventory, and
/// stores the choice in the player's loadout if it is owned.
class UIMixAndMatchCharacter : public Component {
 public:
  /// Without it, the preview does nothing at all.
  bool isListenEvent = false;
  /// It follows the inventory only while this player is the one being edited.
  int playerId = 1;
  Handle<UiSkeleton> skeletonView;
  YARD_FIELDS(UIMixAndMatchCharacter, Component, isListenEvent, playerId, skeletonView)

  const FighterLook& Look() const { return active; }

  /// Shows the stored loadout.
  void UpdateView(bool isAnimation);
  void ChangeHero(int heroId) { Change(ItemType::Character, heroId); }
  void ChangeWeapon(int weaponId) { Change(ItemType::Weapon, weaponId); }
  void ChangeWing(int wingId) { Change(ItemType::Wing, wingId); }
  /// Throws for money.
  void BuyItem(const ItemInventoryData& data);

 protected:
  // The player's loadout in the profile.
  virtual int& HeroSelectedId() const;
  virtual int& WeaponSelectedId() const;
  virtual int& WingSelectedId() const;

 private:
  void OnCreate() override;
  void OnEnable() override;

  bool IsBeingEdited() const;
  void Change(ItemType type, int id);
  void Wear(ItemType type, int id, bool isAnimation);
  void Store(ItemType type, int id) const;
  void UpdateCombinedSkin(bool isAnimation) const;

  FighterLook active;
};

/// The same for player two.
class UIMixAndMatchCharacterTwo : public UIMixAndMatchCharacter {
 public:
  YARD_FIELDS(UIMixAndMatchCharacterTwo, UIMixAndMatchCharacter)

 private:
  int& HeroSelectedId() const override;
  int& WeaponSelectedId() const override;
  int& WingSelectedId() const override;
};

}  // namespace yard
