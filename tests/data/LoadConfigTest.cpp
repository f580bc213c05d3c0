/*
 * Loads each kind of config table from a small sheet and compares the whole result, member by
 * member. The tests share three habits of the tables: an empty leading cell continues the record
 * above, a fault is thrown as a CsvError, and a failed load changes nothing. Import builds a fresh
 * table for the tests that need no earlier contents; the price tests fill theirs first, to see
 * what a load keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ConfigTables.h"
#include "data/import/CsvError.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr const char* kPriceHeader = "id,name,cost_gold,cost_gem,number_videos,tier\n";
constexpr const char* kShopHeader =
    "id,name,is_tag_best_value,tier,pack_type,pack_special,number_videos,is_main,item_type,item_id,"
    "number\n";

template <class Table>
Table Import(const std::string& source) {
  Table table;
  table.LoadConfig(source);
  return table;
}

TEST(LoadConfig, APriceTableKeepsItsTypeAndReplacesItsRows) {
  // The sheet has no column for the table's type, so that must survive the load, while the row
  // with id 9 must go.
  ConfigItemPrice prices{.type = ItemType::Pet, .itemConfigs = {{.id = 9}}};
  prices.LoadConfig(std::string(kPriceHeader) + "0,Big| Bad,100,20,3,4");
  EXPECT_EQ(prices.type, ItemType::Pet);
  // A bar in a cell stands for a comma. The nullptr and the false belong to members that the sheet
  // does not give.
  EXPECT_THAT(prices.itemConfigs,
              ElementsAre(FieldsAre(0, "Big, Bad", 100, 20, 3, nullptr, 4, false)));
}

TEST(LoadConfig, AFaultNamesItsPlaceAndLeavesTheTableAsItWas) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,B,1.5,0,0,0", "line 4, column \"cost_gold\""},
      {"1,B,0,2147483648,0,0", "line 4, column \"cost_gem\""},
      {"1,B,0,0,,0", "line 4, column \"number_videos\""},
      {"1,B,0,0,0", "line 4, column \"tier\": the column is missing"},
  };
  for (const auto& fault : cases) {
    ConfigItemPrice prices{.itemConfigs = {{.id = 9}}};
    EXPECT_THAT(
        [&] { prices.LoadConfig(std::string(kPriceHeader) + "0,A,0,0,0,0\n\n" + fault.first); },
        ThrowsMessage<CsvError>(HasSubstr(fault.second)));
    // The good row before the fault was not kept either: the old rows give way only once the whole
    // sheet has been read.
    EXPECT_EQ(prices.itemConfigs.at(0).id, 9);
  }
  // This table needs a row, so a header alone is a fault.
  EXPECT_THROW(Import<ConfigRewardTutorial>("type,item_id,number\n"), CsvError);
}

TEST(LoadConfig, OnlySomeTablesAcceptNamesInAnyCase) {
  EXPECT_EQ(
      Import<ConfigDailyReward>("id,type,item_id,number\n1,money,1,20").rewardDailies.at(0).item,
      (BaseItem{ItemType::Money, 1, 20}));
  // The sheet has no item_id column, and the item takes the row's own id, 18.
  EXPECT_THAT(
      Import<ConfigSpinRewardCount>("id,item_type,number,count\n18,CHARACTER,1,30").spinRewardCount,
      FieldsAre(18, BaseItem{ItemType::Character, 18, 1}, 30));
  EXPECT_THROW(
      Import<ConfigShop>(std::string(kShopHeader) + "0,a,false,0,Purchase,None,0,true,money,0,1"),
      CsvError);
}

TEST(LoadConfig, APackTakesTheRowsUpToTheNextId) {
  // The three rows after the header make one pack, since the second and third have no id. Enum
  // cells may hold a name or a number: pack_type 1 is read as Purchase.
  const auto shop = Import<ConfigShop>(std::string(kShopHeader) +
                                       "4,kit,TRUE,2,1,NoAds,3,False,Money,0,500\n"
                                       ",,,,,,,True,Weapon,7,1\n"
                                       ",,,,,,,True,3,2,1\n"
                                       "5,cash,False,0,WatchAds,None,0,False,Money,1,9\n");
  ASSERT_EQ(shop.packShopDatas.size(), 2U);
  const PackShopData& kit = shop.packShopDatas[0];
  EXPECT_THAT(kit, FieldsAre(4, "kit", true, 2, PackType::Purchase, PackSpecial::NoAds, 3, nullptr,
                             testing::SizeIs(3)));
  // Two rows are marked as main, and the first of them wins; the Money row before them is not
  // marked.
  EXPECT_EQ(kit.MainItem(), (BaseItem{ItemType::Weapon, 7, 1}));
  // A pack with no main row throws when asked for its main item.
  EXPECT_THROW(shop.packShopDatas[1].MainItem(), std::logic_error);
}

TEST(LoadConfig, SkillDamagesSkipAbsentColumnsAndEndAtAnEmptyCell) {
  // The header has no damage_skill_3, and the numbering goes on past it to 4. An empty cell,
  // however, ends the list, so the first row keeps 5 and loses the 7 after the gap.
  const auto weapons = Import<ConfigWeaponStats>(
      "id,damage,force_weapon,force_head,force_parts,force_weak_point,damage_skill_1,damage_skill_"
      "2,damage_skill_4\n"
      "3,9.5,1,2,3,4,5,,7\n"
      "3,1,1,1,1,1\n"
      "4,1,1,1,1,1,5,6,7\n");
  // Two rows share the id 3, and the lookup returns the first, with damage 9.5.
  EXPECT_THAT(*weapons.GetWeaponStats(3), FieldsAre(3, 9.5f, 1, 2, 3, 4, ElementsAre(5)));
  EXPECT_THAT(weapons.listWeaponStats[1].damageSkill, IsEmpty());
  EXPECT_THAT(weapons.GetWeaponStats(4)->damageSkill, ElementsAre(5, 6, 7));
  EXPECT_EQ(weapons.GetWeaponStats(0), nullptr);
}

TEST(LoadConfig, ASurvivalLayoutAddsUpItsEnemies) {
  // Rows without a map_id add spawn points to the map above, whose total is 3 + 4 + 5 = 12.
  const auto survival = Import<ConfigSurvivalSpawn>(
      "map_id,spawn_point_id,number_enemy,time_delay\n0,0,3,1\n,1,4,2.5\n,2,5,1\n1,0,2,6");
  EXPECT_THAT(survival.spawnSurvivalDatas,
              ElementsAre(FieldsAre(0, 12, testing::SizeIs(3)),
                          FieldsAre(1, 2, ElementsAre(FieldsAre(0, 2, 6)))));
}

TEST(LoadConfig, AStageOpponentTakesEachItemFromItsOwnColumn) {
  // Every column differs from the others, so that no one of them can stand for another.
  const auto stages = Import<ConfigStageEnemy>(
      "id,is_mini_boss,is_boss,character_skin_id,weapon_id,pet_id,wing_id\n"
      "7,True,False,3,12,4,9\n8,False,True,-1,-1,-1,2");
  // The first row tells the columns apart, with 3, 12, 4 and 9; the second shows that -1 is kept
  // as it stands.
  EXPECT_THAT(stages.stageEnemies, ElementsAre(FieldsAre(7, true, false, 3, 12, 4, 9),
                                               FieldsAre(8, false, true, -1, -1, -1, 2)));
}

TEST(LoadConfig, SpinRatesAreGroupedThreeDeep) {
  // The leftmost filled cell decides the depth: an id starts a spin, a type_slot alone starts a
  // slot in that spin, and a row with neither adds an item to the last slot.
  const auto spin = Import<ConfigSpinRate>(
      "id,spin_type,cost_spin,cooldown,type_slot,rate_slot,id_item,number\n"
      "0,ads,300,60,random,80,0,10\n"
      ",,,,,,1,20\n"
      ",,,,triple,20,1,0.5\n");
  EXPECT_THAT(spin.spinRates,
              ElementsAre(FieldsAre(
                  0, SpinType::Ads, 300, 60,
                  ElementsAre(FieldsAre(SlotType::Random, 80,
                                        ElementsAre(FieldsAre(0, 10), FieldsAre(1, 20))),
                              FieldsAre(SlotType::Triple, 20, ElementsAre(FieldsAre(1, 0.5f)))))));
}

}  // namespace
}  // namespace yard
