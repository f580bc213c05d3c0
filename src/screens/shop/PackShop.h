#pragma once

#include <string>
#include <vector>

#include "data/tables/ConfigShop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/scrolling/CellView.h"
#include "screens/kit/TierFrame.h"
#include "screens/previews/UICharacterSkeleton.h"
#include "screens/shop/ItemShop.h"

namespace yard {

/// One pack's card in the shop: its main item, its contents and the button that takes it.
class PackShop : public CellView {
 public:
  Handle<Label> textNamePack;
  Handle<TierFrame> framePack;
  // The main item is one of these three: a picture, a pet or a character.
  Handle<Image> icon;
  Handle<UiSkeleton> skeleton;
  Handle<UICharacterSkeleton> uiCharacterSkeleton;
  Handle<Object> tagBestValue;
  /// At least as many as the longest pack has entries.
  std::vector<Handle<ItemShop>> itemShops;
  Handle<GridLayout> gridLayout;
  /// What each kind of special pack gives, in the order of `PackSpecial` and without None.
  std::vector<Handle<Object>> specialNotes;
  Handle<Button> buttonBuy;
  // The button's face, and what is written on it, for an ad pack and for any other.
  const Sprite* buttonAds = nullptr;
  const Sprite* buttonPurchase = nullptr;
  Handle<Object> panelCostAds;
  Handle<Object> panelPurchase;
  Handle<Label> textCountAds;
  YARD_FIELDS(PackShop, CellView, textNamePack, framePack, icon, skeleton, uiCharacterSkeleton,
              tagBestValue, itemShops, gridLayout, specialNotes, buttonBuy, buttonAds,
              buttonPurchase, panelCostAds, panelPurchase, textCountAds)

  /// Keeps a reference to the pack, and names its object after it.
  void SetData(PackShopData& pack);

  void CheckContent() const override;

 private:
  void OnCreate() override;
  void UpdateView();
  void ShowContents();
  void HideAllItem() const;
  void DisplayMainItem(const BaseItem& item) const;
  /// The id of the first weapon among the contents, or -1.
  int GetWeaponInPack() const;
  void Buy();
  void CountAd(const PackShopData& pack);

  PackShopData* data = nullptr;
};

}  // namespace yard
