/*
 * Photographs the inventory, the shop and the sale offer. The inventory shot makes the same tour
 * of tabs twice, first with little more than some gold and then with one of every priced item
 * added. The shop shot scrolls through the list, closes it for the sale window, and then buys the
 * special packs one by one in the same session, so their effects add up. The last shot lets the
 * visit home open the offer by itself.
 */
#include "core/GameManager.h"
#include "playtest/gallery/Gallery.h"
#include "screens/router/UIController.h"
#include "screens/shop/PackGrants.h"

namespace yard {
namespace {

void TakeEveryTab(Gallery& gallery, std::string_view state) {
  for (const TabInventory tab :
       {TabInventory::Hero, TabInventory::Weapon, TabInventory::Pet, TabInventory::Wing}) {
    UIController::Instance().ShowInventoryPanel(tab, false);
    SettleScreens(gallery.session);
    // The cast holds only while the four tabs listed here share their values with the item types.
    // The button to tap is named after the type, the picture after the tab.
    const auto type = static_cast<ItemType>(tab);
    gallery.hands.Tap(fmt::format("InventoryPanel/{}4", EnumName(type)));
    gallery.Take(fmt::format("inventory-{}-{}", state, EnumName(tab)), 2);
  }
}

const Shot kInventory("inventory", "every tab, new and owning everything", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  GameManager& game = GameManager::Instance();
  UIController::Instance().ShowInventoryPanel(TabInventory::Hero, false);
  gallery.Take("inventory-opened");
  game.AddItem(ItemType::Money, static_cast<int>(MoneyType::Gold), 4000);
  TakeEveryTab(gallery, "new");

  for (const ConfigItemPrice* table : {&game.configCharacterPrice, &game.configWeaponPrice,
                                       &game.configPetPrice, &game.configWingPrice}) {
    for (const ItemConfig& row : table->itemConfigs) game.AddItem(table->type, row.id, 1);
  }
  TakeEveryTab(gallery, "full");

  gallery.hands.Tap("InventoryPanel/Close");
  gallery.session.Wait(1);
  gallery.hands.Tap("RightHomePanel/TwoPlayers");
  gallery.session.Wait(1);
  gallery.hands.Tap("CharacterPanel/PlayerTwo");
  gallery.hands.Tap("InventoryPanel/Character3");
  gallery.Take("inventory-two-players", 2);
});

const Shot kShop("shop", "the shop from end to end, and the sale offer", [](Gallery& gallery) {
  constexpr int kViews = 4;
  constexpr int kNotchesPerView = 8;
  StartAtHome(gallery.session);
  GameManager& game = GameManager::Instance();
  UIController& router = UIController::Instance();
  router.ShowShopWindow(game.configShop);
  for (int view = 1; view <= kViews; ++view) {
    // The picture comes before the scroll, so shop-1 shows the top of the list and shop-4 the list
    // after 3 x 8 = 24 notches.
    gallery.Take(fmt::format("shop-{}", view), 2);
    gallery.hands.Scroll("ShopWindow/List", kNotchesPerView);
  }
  router.CloseAllWindow();
  router.ShowSaleWindow(game.configSaleOffer);
  gallery.Take("sale-offer", 2);
  gallery.hands.Tap("pack_whole_yard/Buy");
  gallery.Take("sale-offer-taken");
  for (const PackShopData& pack : game.configShop.packShopDatas) {
    if (pack.packSpecial == PackSpecial::None) continue;
    // The pack is bought by a direct call instead of a tap, so its button need not be within
    // reach.
    BuyPack(pack);
    gallery.Take("shop-" + pack.name, 0.1);
  }
});

const Shot kSaleAtHome("sale-at-home", "the sale offer that a visit home opens",
                       [](Gallery& gallery) {
                         UserData profile = ReturningProfile();
                         profile.countPlay = 3;
                         profile.claimSevenDay.assign(UserData::kLoginDays, 1);
                         // StartAtHome would not do here: it closes the windows that the visit
                         // opens, and the sale offer is one of them.
                         ArriveHome(gallery.session, profile);
                         gallery.Take("sale-at-home", 2);
                       });

}  // namespace
}  // namespace yard
