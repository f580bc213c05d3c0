/*
 * Drives the inventory and the sale window as a player would, and compares what is drawn with what
 * the manager then says is owned. The shop tests edit the sale offer in the manager's
 * configuration through a reference before the window opens, because the window is built from that
 * data. They then buy a pack, directly or by watching an ad, and check the lines, the reward tiles
 * and the balances against the edited contents.
 */
#include "playtest/harness/AdViewer.h"
#include "screens/previews/UICharacterSkeleton.h"
#include "screens/reward/RewardCellView.h"
#include "screens/shop/ItemShop.h"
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
  // Scrolled far enough away, the cell itself no longer exists, so a mark still found here would
  // have stuck to a cell that now shows another item.
  ASSERT_FALSE(session.Find("Weapon1"));
  EXPECT_FALSE(session.Find("InventoryPanel/Mark"));
  hands.Scroll("InventoryPanel/List", -20);
  session.Wait(2);
  EXPECT_EQ(session.Get("InventoryPanel/Mark").Parent()->name, "Weapon1");

  Tap("Tabs/Heroes");
  EXPECT_FALSE(session.Find("InventoryPanel/Mark"));
}

TEST_F(ShopTest, NoneEndsTheCardButNotWhatThePackGives) {
  StartAtHome(session);
  PackShopData& pack = Manager().configSaleOffer.packShopDatas[0];
  // The None entry sits in fourth place with a weapon behind it, so that stopping at None and
  // skipping over it give different results.
  pack.itemShopDatas = {{true, {ItemType::Character, 4, 1}},
                        {false, {ItemType::Money, 0, 3000}},
                        {false, {ItemType::Money, 1, 40}},
                        {false, {ItemType::None, 0, 0}},
                        {false, {ItemType::Weapon, 12, 1}}};
  Router().ShowSaleWindow(Manager().configSaleOffer);
  Settle();
  const std::vector<bool> shown{
      session.Find(pack.name + "/Line1") != nullptr, session.Find(pack.name + "/Line2") != nullptr,
      session.Find(pack.name + "/Line3") != nullptr, session.Find(pack.name + "/Line4") != nullptr};
  EXPECT_EQ(shown, (std::vector{true, true, true, false}));
  const ItemShop& line = session.Get(pack.name + "/Line1").Require<ItemShop>();
  const std::vector<const Sprite*> icons{SpriteOf(pack.name + "/Line1/Icon"),
                                         SpriteOf(pack.name + "/Line2/Icon"),
                                         SpriteOf(pack.name + "/Line3/Icon")};
  EXPECT_EQ(icons, (std::vector{line.iconHero, line.iconGold, line.iconGem}));
  EXPECT_EQ(TextOf(pack.name + "/Line3/Text"), "40");
  EXPECT_EQ(session.Get(pack.name + "/Character").Require<UICharacterSkeleton>().activeWeaponId, 12)
      << "the hero holds the first weapon of the contents";

  Tap(pack.name + "/Buy");
  int rows = 0;
  session.GetWorld().ForEachActive<RewardCellView>([&](const RewardCellView&) { ++rows; });
  EXPECT_EQ(rows, 1) << "None gives nothing, not even a tile";
  // Granting goes past None: hero, gold, gems and weapon fill tiles 1 to 4, which puts the weapon,
  // fifth in the contents, in Tile4.
  EXPECT_EQ(SpriteOf("RewardPopup/Tile4/Icon"), Manager().configWeaponPrice.Find(12)->avatar);
  EXPECT_TRUE(Manager().IsOwnerItem(ItemType::Character, 4));
  EXPECT_EQ(Manager().GetResourceGem(), 40);
  EXPECT_EQ(Manager().GetResourceGold(), 3000);
  EXPECT_TRUE(Manager().IsOwnerItem(ItemType::Weapon, 12));
}

TEST_F(ShopTest, ASaleAdPackRedrawsTheShopsPackOfItsIdAndGoesWhenNothingIsLeftThere) {
  StartAtHome(session);
  constexpr int kPup = 1;
  constexpr int kLastWeapon = 5;
  // With weapon 5 as the one left unowned, the redraw of the shop's pack has a single possible
  // result and the test needs no control over chance.
  for (const ItemConfig& weapon : Manager().configWeaponPrice.itemConfigs) {
    if (weapon.id != kLastWeapon) Manager().AddItem(ItemType::Weapon, weapon.id, 1);
  }
  // kPup serves here as an index and below as an item id, so the pet with id 1 has to stand at
  // index 1 of the configuration.
  Manager().configPetPrice.itemConfigs[kPup].numberVideos = 1;
  PackShopData& pack = Manager().configSaleOffer.packShopDatas[0];
  pack.packType = PackType::WatchAds;
  pack.numberVideos = 1;
  pack.itemShopDatas = {{true, {ItemType::Pet, kPup, 1}},
                        {false, {ItemType::Money, 0, 70}},
                        {false, {ItemType::None, 0, 0}},
                        {false, {ItemType::Money, 1, 5}}};
  const PackShopData& shopPack = Manager().configShop.packShopDatas[0];
  // The link between the two packs is their equal id. If the configuration changes, these checks
  // stop the test before it can mislead.
  ASSERT_EQ(shopPack.id, pack.id);
  ASSERT_EQ(shopPack.MainItem().itemType, ItemType::Weapon);
  // The window is closed and opened again after the ad, so the checks that follow see a pack drawn
  // anew from the current data.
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
  // These 5 gems stand behind None in the contents, so they are granted although they were not
  // listed.
  EXPECT_EQ(Manager().GetResourceGem(), 5);
  EXPECT_EQ(shopPack.MainItem(), (BaseItem{ItemType::Weapon, kLastWeapon, 1}));
  EXPECT_EQ(pack.MainItem(), (BaseItem{ItemType::Pet, kPup, 1})) << "the sale keeps its own";
  EXPECT_EQ(TextOf(pack.name + "/Count"), "1/1");

  // With no weapon left to draw for the shop's pack, one more ad gives it all again and ends it.
  Manager().AddItem(ItemType::Weapon, kLastWeapon, 1);
  watchAndReopen();
  // The contents are paid a second time: 70 + 70 gold and 5 + 5 gems.
  EXPECT_EQ(Manager().GetResourceGold(), 140);
  EXPECT_EQ(Manager().GetResourceGem(), 10);
  // The count of ads stays at 1, as no new round begins for a pack that has nothing left to draw;
  // the pack then disappears from the sale.
  EXPECT_EQ(Manager().GetNumberCountAdsPackShop(pack.id), 1);
  EXPECT_FALSE(session.Find(pack.name));
}

}  // namespace
}  // namespace yard
