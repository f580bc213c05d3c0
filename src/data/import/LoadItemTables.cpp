// The import of the prices, the weapons' stats, the shops and the names.

#include <fmt/core.h>

#include "data/import/CSVHelper.h"
#include "data/import/CSVReader.h"
#include "data/tables/ConfigItemPrice.h"
#include "data/tables/ConfigName.h"
#include "data/tables/ConfigShop.h"
#include "data/tables/ConfigWeaponStats.h"

namespace yard {
namespace {

// Covers damage_skill_0 to damage_skill_4; a column with a higher number is not read.
constexpr int kSkillDamageColumns = 5;

std::vector<float> ReadSkillDamages(const CsvRow& row) {
  std::vector<float> damages;
  for (int n = 0; n < kSkillDamageColumns; ++n) {
    const std::string column = fmt::format("damage_skill_{0}", n);
    if (!row.Has(column)) continue;
    // The first empty cell ends the list, whereas an absent column is only passed over. Cells of
    // 10, 20, empty and 40 give {10, 20}.
    if (row.Text(column).empty()) break;
    damages.push_back(row.Float(column));
  }
  return damages;
}

ItemShopData ReadPackLine(const CsvRow& row) {
  return {.isMain = row.Bool("is_main"),
          .item = row.Item("item_type", "item_id", LetterCase::Exact)};
}

PackShopData ReadPack(const CsvRows& group) {
  // The pack's own fields come from the group's first row alone; what later rows hold in those
  // columns is not compared. That first row also supplies an item, since every row of the group
  // goes through `ReadPackLine`.
  const CsvRow& row = FirstRow(group, "id");
  return {.id = row.Int("id"),
          .name = row.Text("name"),
          .isTagBestValue = row.Bool("is_tag_best_value"),
          .tier = row.Int("tier"),
          .packType = row.Enum<PackType>("pack_type"),
          .packSpecial = row.Enum<PackSpecial>("pack_special"),
          .numberVideos = row.Int("number_videos"),
          .itemShopDatas = BuildEach(group, ReadPackLine)};
}

}  // namespace

void ConfigItemPrice::LoadConfig(std::string_view source) {
  // The list is assigned only after all rows have been read, so a fault in one row throws and
  // leaves the previous prices in place.
  itemConfigs = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    // Only "is_disable" may be absent, which means false; where the cell exists it must parse, so
    // an empty one throws. The other columns are required in each row.
    return ItemConfig{.id = row.Int("id"),
                      .name = row.Text("name"),
                      .costGold = row.Int("cost_gold"),
                      .costGem = row.Int("cost_gem"),
                      .numberVideos = row.Int("number_videos"),
                      .tier = row.Int("tier"),
                      .isDisableInventory = row.Has("is_disable") && row.Bool("is_disable")};
  });
}

void ConfigWeaponStats::LoadConfig(std::string_view source) {
  listWeaponStats = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    // The force and damage columns are required, while the skill damages may be fewer or none.
    return WeaponStats{.id = row.Int("id"),
                       .damage = row.Float("damage"),
                       .forceWeapon = row.Float("force_weapon"),
                       .forceHead = row.Float("force_head"),
                       .forceParts = row.Float("force_parts"),
                       .forceWeakPoint = row.Float("force_weak_point"),
                       .damageSkill = ReadSkillDamages(row)};
  });
}

void ConfigShop::LoadConfig(std::string_view source) {
  // Rows with the ids 1, blank and 2 make two packs, of two items and one. Ids are compared as
  // text, so "1" next to "01" starts a new pack. A source with only a header gives one empty
  // group, for which `ReadPack` throws instead of leaving the shop empty.
  packShopDatas = BuildEach(CSVHelper::GetListGroupCSV(CSVReader::Read(source), "id"), ReadPack);
}

void ConfigName::LoadConfig(std::string_view source) {
  fakeNames = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    // Names are taken as text, so an empty cell is accepted and gives an empty name, but an absent
    // column throws.
    return FakeName{.firstName = row.Text("first_name"), .lastName = row.Text("last_name")};
  });
}

}  // namespace yard
