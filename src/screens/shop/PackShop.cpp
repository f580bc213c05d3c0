/*
 * Draws one pack on a shop card and handles its button. SetData keeps a pointer to the pack, and
 * UpdateView redraws everything from it, so it must run before any other drawing or buying. A
 * press either buys the pack directly or shows an ad; each finished ad is counted for the pack's
 * main item, and the one that reaches the required number completes the pack.
 */
#include "screens/shop/PackShop.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "data/import/Configs.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "localization/Localization.h"
#include "screens/kit/PriceRow.h"
#include "screens/kit/WatchAd.h"
#include "screens/previews/Figures.h"
#include "screens/shop/PackGrants.h"

namespace yard {

namespace {

constexpr Vec2 kUpperCenter{0.5f, 1};
constexpr Vec2 kUpperLeft{0, 1};

}  // namespace

YARD_COMPONENT(PackShop)

void PackShop::CheckContent() const {
  // Checks both tables against the lines this card has. With 4 lines, a pack of 4 entries passes
  // and one of 5 throws; ShowContents relies on this when it indexes itemShops.
  for (const std::string_view table : {Configs::kShop, Configs::kSaleOffer}) {
    for (const auto& pack : GetWorld().GetResources().Load<ConfigShop>(table).packShopDatas) {
      if (pack.itemShopDatas.size() <= itemShops.size()) continue;
      throw ContentError("itemShops: too few for the lines of {} in {}", pack.name, table);
    }
  }
}

void PackShop::OnCreate() {
  buttonBuy->AddListener([this] { Buy(); });
}

void PackShop::SetData(PackShopData& pack) {
  data = &pack;
  GetObject().name = pack.name;
  UpdateView();
}

void PackShop::UpdateView() {
  const bool isForAds = data->packType == PackType::WatchAds;
  textNamePack->text = Localized(data->name);
  // Only an ad pack needs the count, which reads like 1/3: watched, then required.
  if (isForAds) {
    textCountAds->text = fmt::format("{}/{}", GetNumberVideoWatched(*data), GetNumberVideo(*data));
  }
  framePack->SetTier(data->tier);
  tagBestValue->SetActive(data->isTagBestValue);
  buttonBuy->GetImage().sprite = isForAds ? buttonAds : buttonPurchase;
  panelCostAds->SetActive(isForAds);
  panelPurchase->SetActive(!isForAds);
  for (size_t i = 0; i < specialNotes.size(); ++i) {
    // The offset skips None, which has no note. A packSpecial of value 2 switches on
    // specialNotes[1], and None switches them all off.
    specialNotes[i]->SetActive(static_cast<size_t>(data->packSpecial) == i + 1);
  }
  ShowContents();
}

void PackShop::ShowContents() {
  // Cells are reused, so lines left from a longer pack must go before the new ones are switched
  // on.
  HideAllItem();
  const std::vector<ItemShopData>& entries = data->itemShopDatas;
  for (size_t i = 0; i < entries.size(); ++i) {
    const BaseItem& item = entries[i].item;
    // Comes before the check for None, so a special pack whose main line is None still gets its
    // picture.
    if (entries[i].isMain) DisplayMainItem(item);
    // None ends the card, though not what the pack gives.
    if (item.itemType == ItemType::None) return;
    itemShops.at(i)->GetObject().SetActive(true);
    itemShops[i]->SetData(item);
  }
  // Counts all entries, None included: a lone entry is centred, while one entry followed by a None
  // stays at the left.
  const Vec2 corner = entries.size() == 1 ? kUpperCenter : kUpperLeft;
  gridLayout->align = {.min = corner, .max = corner, .align = corner};
}

void PackShop::HideAllItem() const {
  for (const Handle<ItemShop>& line : itemShops) line->GetObject().SetActive(false);
}

void PackShop::DisplayMainItem(const BaseItem& item) const {
  // Special packs and money use the pack's own icon. This rules out the character and pet views
  // below, even if the main item has one of those types.
  const bool hasOwnPicture =
      data->packSpecial != PackSpecial::None || item.itemType == ItemType::Money;
  const bool isCharacter = !hasOwnPicture && item.itemType == ItemType::Character;
  const bool isPet = !hasOwnPicture && item.itemType == ItemType::Pet;
  uiCharacterSkeleton->GetObject().SetActive(isCharacter);
  skeleton->GetObject().SetActive(isPet);
  icon->GetObject().SetActive(!isCharacter && !isPet);

  if (hasOwnPicture) {
    icon->sprite = data->iconPack;
  } else if (isCharacter) {
    // The character is shown holding the pack's first weapon, or is passed -1 when the pack has
    // none.
    uiCharacterSkeleton->SetSkin(true, item.itemId, GetWeaponInPack());
  } else if (isPet) {
    ShowPet(*skeleton, item.itemId);
  } else {
    icon->sprite = PriceRow(item).avatar;
  }
}

int PackShop::GetWeaponInPack() const {
  for (const ItemShopData& line : data->itemShopDatas) {
    if (line.item.itemType == ItemType::Weapon) return line.item.itemId;
  }
  return -1;
}

void PackShop::Buy() {
  if (data->packType != PackType::WatchAds) return BuyPack(*data);
  // The pack is captured because this card may show another by the time the ad ends.
  WatchAd(RewardFor::WatchAdsShop, [this, pack = data] { CountAd(*pack); });
}

void PackShop::CountAd(const PackShopData& pack) {
  GameManager::Instance().AddCountAdsItem(pack.MainItem().itemType, pack.MainItem().itemId);
  // Redraws the pack the card holds now, which may not be the one that was just counted.
  UpdateView();
  // Compared after the count has gone up, so with 3 ads required the third one completes the pack.
  if (GetNumberVideoWatched(pack) >= GetNumberVideo(pack)) CompleteAdPack(pack);
}

}  // namespace yard
