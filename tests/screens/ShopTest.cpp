#include "playtest/harness/AdViewer.h"
#include "screens/previews/UICharacterSkeleton.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

using InventoryTest = ScreenTest;
using ShopTest = ScreenTest;

TEST_F(InventoryTest, TheMarkStaysWithItsItemThroughScrollingAndGoesWithItsTab) {
  StartAtHome(session);
  Router().ShowInventoryPanel(TabInventory::Weapon, false);
  Tap("Weapon1");

  hands.Scroll("InventoryPanel/List", 20);
  session.Wait(2);
  ASSERT_FALSE(session.Find("Weapon1"));
  EXPECT_FALSE(session.Find("InventoryPanel/Mark"));
  hands.Scroll("InventoryPanel/List", -20);
  session.Wait(2);
  EXPECT_EQ(session.Get("InventoryPanel/Mark").Parent()->name, "Weapon1");

  Tap("Tabs/Heroes");
  EXPECT_FALSE(session.Find("InventoryPanel/Mark"));
}

TEST_F(ShopTest, APackGivesTheLinesItsCardShowsAndNoneEndsBoth) {
  StartAtHome(session);
  PackShopData& pack = Manager().configSaleOffer.packShopDatas[0];
  pack.itemShopDatas = {{true, {ItemType::Character, 4, 1}},
                        {false, {ItemType::Money, 0, 3000}},
                        {false, {ItemType::None, 0, 0}},
                        {false, {ItemType::Weapon, 12, 1}}};
  Router().ShowSaleWindow(Manager().configSaleOffer);
  Settle();
  const std::vector<bool> shown{
      session.Find(pack.name + "/Line1") != nullptr, session.Find(pack.name + "/Line2") != nullptr,
      session.Find(pack.name + "/Line3") != nullptr, session.Find(pack.name + "/Line4") != nullptr};
  EXPECT_EQ(shown, (std::vector{true, true, false, false}));
  EXPECT_EQ(session.Get(pack.name + "/Character").Require<UICharacterSkeleton>().activeWeaponId, -1)
      << "the hero holds no weapon that the pack does not give";

  Tap(pack.name + "/Buy");
  EXPECT_TRUE(session.Find("RewardPopup/Tile2"));
  EXPECT_FALSE(session.Find("RewardPopup/Tile3"));
  EXPECT_TRUE(Manager().IsOwnerItem(ItemType::Character, 4));
  EXPECT_EQ(Manager().GetResourceGold(), 3000);
  EXPECT_FALSE(Manager().IsOwnerItem(ItemType::Weapon, 12));
}

TEST_F(ShopTest, AnAdPackIsRedrawnInItsOwnTableAndGoesWhenNothingIsLeftToDraw) {
  StartAtHome(session);
  constexpr int kPup = 1;
  constexpr int kSheets = 3;
  ConfigItemPrice& pets = Manager().configPetPrice;
  for (const ItemConfig& pet : pets.itemConfigs) {
    if (pet.id != kPup && pet.id != kSheets) Manager().AddItem(ItemType::Pet, pet.id, 1);
  }
  pets.itemConfigs[kPup].numberVideos = 1;
  pets.itemConfigs[kSheets].numberVideos = 2;
  PackShopData& pack = Manager().configSaleOffer.packShopDatas[0];
  pack.packType = PackType::WatchAds;
  pack.numberVideos = 1;
  pack.itemShopDatas = {{true, {ItemType::Pet, kPup, 1}},
                        {false, {ItemType::Money, 0, 70}},
                        {false, {ItemType::None, 0, 0}},
                        {false, {ItemType::Money, 1, 5}}};
  const BaseItem shopItem = Manager().configShop.packShopDatas[0].MainItem();
  const auto watchAndReopen = [&] {
    Tap(pack.name + "/Buy");
    AdViewer(session).Watch();
    Router().CloseAllWindow();
    Router().ShowSaleWindow(Manager().configSaleOffer);
    session.Wait(1);
  };

  Router().ShowSaleWindow(Manager().configSaleOffer);
  Settle();
  EXPECT_FALSE(session.Find(pack.name + "/Line3")) << "None ends the listing";
  EXPECT_FALSE(session.Find(pack.name + "/Line4"));
  watchAndReopen();
  EXPECT_TRUE(Manager().IsOwnerItem(ItemType::Pet, kPup));
  EXPECT_EQ(Manager().GetResourceGold(), 70);
  EXPECT_EQ(Manager().GetResourceGem(), 0);
  EXPECT_EQ(TextOf(pack.name + "/Count"), "0/2");
  EXPECT_EQ(Manager().configShop.packShopDatas[0].MainItem(), shopItem);

  watchAndReopen();
  EXPECT_FALSE(Manager().IsOwnerItem(ItemType::Pet, kSheets));
  watchAndReopen();
  EXPECT_TRUE(Manager().IsOwnerItem(ItemType::Pet, kSheets));
  EXPECT_FALSE(session.Find(pack.name));
}

}  // namespace
}  // namespace yard
