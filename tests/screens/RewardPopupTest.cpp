/*
 * Opens the reward popup through the router and reads back what it shows, first for a list of
 * items, then for a message sent over such a list.
 */
#include "support/ScreenTest.h"

namespace yard {
namespace {

using RewardPopupTest = ScreenTest;

TEST_F(RewardPopupTest, ShowsItemsInRowsAndGrantsNothing) {
  StartAtHome(session);
  // Tile names count from 1 while this vector counts from 0, so items[1] is Tile2 and items[3] is
  // Tile4.
  std::vector<BaseItem> items(5, {ItemType::Money, 0, 12345});
  items[1] = {ItemType::Weapon, 22, 1};
  items[3] = {ItemType::Money, 1, 5};
  Router().ShowRewardPopup({.items = items});
  Settle();

  EXPECT_EQ(TextOf("RewardPopup/Message"), "LOOK WHAT YOU GOT!");
  int tiles = 0;
  for (Object* row : session.Get("RewardPopup/List").Children()) {
    for (const Object* tile : row->Children()) tiles += tile->IsActive() ? 1 : 0;
  }
  EXPECT_EQ(tiles, 5);
  EXPECT_EQ(SpriteOf("Tile2/Icon"), Manager().configWeaponPrice.Find(22)->avatar);
  EXPECT_FALSE(session.Find("Tile2/Number"));
  // 12345 is shortened to thousands with one decimal: 12.3K.
  EXPECT_EQ(TextOf("Tile3/Number"), "12.3K");
  const std::vector<CurrencyIcon>& currencies = Manager().configCurrencyIcon.currencyIcons;
  EXPECT_EQ(SpriteOf("Tile3/Icon"), currencies.at(0).icon);
  EXPECT_EQ(SpriteOf("Tile4/Icon"), currencies.at(1).icon);

  Tap("RewardPopup/Ok");
  EXPECT_FALSE(IsShown(ScreenIds::RewardPopup));
  // The items held 12345 gold several times over; a total of 0 after Ok shows that the popup
  // displays rewards and leaves granting to its caller.
  EXPECT_EQ(Manager().GetResourceGold(), 0);
}

TEST_F(RewardPopupTest, AMessageReplacesTheItemsAndEscClosesIt) {
  StartAtHome(session);
  Router().ShowRewardPopup({.items = std::vector<BaseItem>{{ItemType::Money, 1, 5}}});
  Router().ShowRewardPopup({.message = "Hello"});
  EXPECT_EQ(TextOf("RewardPopup/Message"), "HELLO");
  // The second call reuses the popup, so the list of the first must go.
  EXPECT_FALSE(session.Find("RewardPopup/List"));

  Press("Escape");
  EXPECT_FALSE(IsShown(ScreenIds::RewardPopup));
}

}  // namespace

}  // namespace yard
