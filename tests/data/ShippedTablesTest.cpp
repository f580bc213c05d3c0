/*
 * Loads the real tables from the content folder and checks rules that tie their rows together.
 * Each test walks one or more tables and follows ids, stage numbers or sprites from one into
 * another. A failure therefore points to the data at least as often as to the code, and most
 * messages name the row.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/ConfigTables.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "support/Folders.h"

namespace yard {
namespace {

/// What the design asks of the rows, beyond what `bake` needs for the game to run.
class ShippedTables : public testing::Test {
 protected:
  // Must stay above the tables: members are built in the order they are declared, and the load
  // below uses it.
  Resources resources{ContentFolder().string()};
  const ConfigTables tables = ConfigTables::Load(resources);
};

TEST_F(ShippedTables, EveryShownItemHasAPictureAndCanBeHadByPlaying) {
  // These need no price, but the picture is checked before they are passed over, so they still
  // need that.
  const std::set<std::pair<ItemType, int>> ownedFromTheStart = {
      {ItemType::Character, 0}, {ItemType::Weapon, 0}, {ItemType::Weapon, 2}};
  for (const ItemType type :
       {ItemType::Character, ItemType::Weapon, ItemType::Pet, ItemType::Wing}) {
    ASSERT_EQ(tables.PriceTable(type)->type, type);
    for (const ItemConfig& item : tables.PriceTable(type)->itemConfigs) {
      EXPECT_NE(item.avatar, nullptr) << item.name;
      if (item.isDisableInventory || ownedFromTheStart.contains({type, item.id})) continue;
      EXPECT_TRUE(item.costGold > 0 || item.costGem > 0) << item.name;
      // The shop's ad pack can draw any weapon, and asks for that weapon's number of ads.
      EXPECT_TRUE(type != ItemType::Weapon || item.numberVideos > 0) << item.name;
    }
  }
}

TEST_F(ShippedTables, EveryPetHasASkeletonThatIdlesAndMoves) {
  // Compares the counts alone; it does not match the ids of the two tables.
  ASSERT_EQ(tables.configPet.pets.size(), tables.configPetPrice.itemConfigs.size());
  for (const Pet& pet : tables.configPet.pets) {
    ASSERT_NE(pet.skeletonDataAsset, nullptr);
    const auto& animations = pet.skeletonDataAsset->animations;
    EXPECT_TRUE(animations.contains("idle") && animations.contains("move")) << pet.id;
  }
}

TEST_F(ShippedTables, EverySkinIsWholeAndMatchesItsPortrait) {
  for (const ItemConfig& character : tables.configCharacterPrice.itemConfigs) {
    const CharacterSkin& skin = *tables.configCharacterSkin.Find(character.id);
    ASSERT_EQ(skin.avatar, character.avatar);
    // The portrait's name up to and including its last slash, so that a portrait named a/b/face
    // would ask for parts whose names start with a/b/.
    const std::string sheet = skin.avatar->name.substr(0, skin.avatar->name.rfind('/') + 1);
    for (const Sprite* part :
         {skin.head, skin.body, skin.hip, skin.arm, skin.hand, skin.leg, skin.foot}) {
      EXPECT_TRUE(part != nullptr && part->name.starts_with(sheet)) << character.name;
    }
  }
}

TEST_F(ShippedTables, TheStoryPaysMoreAndMoreAndFiveWinsBuyAWeapon) {
  // Starting from 0 makes the first stage pay something, and each later one must pay strictly more
  // than the one before.
  int payBefore = 0;
  int fiveWins = 0;
  for (const StageReward& reward : tables.configStageReward.stageRewards) {
    EXPECT_GT(reward.numberGold, payBefore);
    payBefore = reward.numberGold;
    if (reward.stage <= 5) fiveWins += reward.numberGold;
    // Stages count from 1 and the opponents from 0, so the opponents must be listed in stage
    // order. With too few of them, at() throws.
    const StageEnemy& enemy = tables.configStageEnemy.stageEnemies.at(reward.stage - 1);
    // Stages 5, 15 and 25 have a mini boss, and 10, 20 and 30 a boss.
    EXPECT_EQ(enemy.isMiniBoss, reward.stage % 10 == 5);
    EXPECT_EQ(enemy.isBoss, reward.stage % 10 == 0);
  }
  EXPECT_TRUE(
      std::ranges::any_of(tables.configWeaponPrice.itemConfigs, [&](const ItemConfig& weapon) {
        // A gold price of 0 does not count as cheap, as such a weapon is not sold for gold.
        return weapon.costGold > 0 && weapon.costGold <= fiveWins;
      }));
}

TEST_F(ShippedTables, TheShopsHoldEveryKindOfPack) {
  // Filled from both shops together, so a kind may be missing from one if the other has it.
  std::set<PackType> types;
  std::set<PackSpecial> specials;
  for (const ConfigShop* shop : {&tables.configShop, &tables.configSaleOffer}) {
    for (const PackShopData& pack : shop->packShopDatas) {
      types.insert(pack.packType);
      specials.insert(pack.packSpecial);
      EXPECT_NE(pack.iconPack, nullptr) << pack.name;
    }
  }
  // The counts are written out, so a pack of a further kind fails here until they are raised.
  EXPECT_EQ(types.size(), 2U);
  EXPECT_EQ(specials.size(), 5U);
}

}  // namespace
}  // namespace yard
