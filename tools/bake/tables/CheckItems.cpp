/*
 * Checks the tables of items: prices, weapon stats, skins, pets, currency icons and name lists.
 * Most checks first pin the row count and the numbering of ids from 0, after which a row's
 * position equals its id. The Catalog methods are the shared part: they hold a row's references to
 * tiers and items against the imported tables, and ExpectItem builds on ExpectId.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bake/tables/Expect.h"
#include "bake/tables/TableChecks.h"

namespace yard {
namespace {

// A table that gains a row is refused until its count here is raised. Pets have no count: CheckPet
// takes it from their price table.
constexpr size_t kCharacters = 24;
constexpr size_t kWeapons = 24;
constexpr size_t kWings = 15;
constexpr size_t kCurrencies = 2;

/// How many entries of `damageSkill` a weapon's code reads, by weapon id.
const std::map<int, size_t> kSkillDamagesRead = {
    {3, 2},   // Gun
    {4, 1},   // Scepter
    {5, 1},   // Bow
    {7, 1},   // Glove
    {8, 1},   // IceCream
    {11, 1},  // Katana
    {12, 1},  // Bomb
    {17, 1},  // Sniper
    {22, 2},  // Bazooka
    {23, 1},  // Shuriken
};

void CheckPrices(const CsvRows& rows, const Catalog& catalog, ItemType type) {
  ExpectNumbered(rows, "id");
  for (const CsvRow& row : rows) {
    Expect(!row.Text("name").empty(), row, "name", "is empty");
    for (const char* price : {"cost_gold", "cost_gem", "number_videos"}) {
      ExpectWithin(row, price, 0);
    }
    catalog.ExpectTier(row);
  }
  const auto& items = catalog.tables.PriceTable(type)->itemConfigs;
  // ExpectNumbered has refused an empty table, so there is a last row. One visible item is enough
  // to pass.
  Expect(!std::ranges::all_of(items, &ItemConfig::isDisableInventory), rows.back(), "is_disable",
         "every item is hidden");
}

}  // namespace

void Catalog::ExpectTier(const CsvRow& row) const {
  // With 5 tiers the range is 0 to 4. The size becomes an int before 1 is taken off, so an empty
  // tier table gives -1 and refuses every tier.
  ExpectWithin(row, "tier", 0,
               static_cast<int>(tables.configSpinRateTier.spinRateTiers.size()) - 1);
}

void Catalog::ExpectId(const CsvRow& row, std::string_view column, ItemType type,
                       int lowest) const {
  // Money has no price table, so its ids are bounded by kCurrencies.
  const size_t count =
      type == ItemType::Money ? kCurrencies : tables.PriceTable(type)->itemConfigs.size();
  ExpectWithin(row, column, lowest, static_cast<int>(count) - 1);
}

BaseItem Catalog::ExpectItem(const CsvRow& row, std::string_view typeColumn,
                             std::string_view idColumn) const {
  const BaseItem item = row.Item(typeColumn, idColumn, LetterCase::Any);
  // The order matters: None is refused before its price table is asked for, and the id is known to
  // be in range before Find's result is used below.
  Expect(item.itemType != ItemType::None, row, typeColumn, "None cannot be granted");
  ExpectId(row, idColumn, item.itemType);
  ExpectWithin(row, "number", 1);
  const ConfigItemPrice* table = tables.PriceTable(item.itemType);
  Expect(!table || !table->Find(item.itemId)->isDisableInventory, row, idColumn,
         "the inventory hides this item");
  return item;
}

void CheckCharacterPrice(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", kCharacters);
  CheckPrices(rows, catalog, ItemType::Character);
}

void CheckWeaponPrice(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", kWeapons);
  CheckPrices(rows, catalog, ItemType::Weapon);
}

void CheckPetPrice(const CsvRows& rows, const Catalog& catalog) {
  CheckPrices(rows, catalog, ItemType::Pet);
}

void CheckWingPrice(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", kWings);
  CheckPrices(rows, catalog, ItemType::Wing);
}

void CheckWeaponStats(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", kWeapons);
  ExpectNumbered(rows, "id");
  for (const CsvRow& row : rows) {
    for (const char* column :
         {"damage", "force_weapon", "force_head", "force_parts", "force_weak_point"}) {
      ExpectNotNegative(row, column);
    }
    for (const auto& [column, cell] : row.cells) {
      // Blank skill cells pass here, as weapons read different numbers of them. The loop below
      // demands the ones needed.
      if (column.starts_with("damage_skill_") && !cell.empty()) ExpectNotNegative(row, column);
    }
  }
  for (const auto& [id, read] : kSkillDamagesRead) {
    const size_t given = catalog.tables.configWeaponStats.GetWeaponStats(id)->damageSkill.size();
    // rows[id] is the weapon's own row, by the count and numbering checked above. The Gun, id 3,
    // reads 2 entries: with only 1 given, the fault lands on damage_skill_1.
    Expect(given >= read, rows[id], fmt::format("damage_skill_{}", given), "this weapon needs it");
  }
}

void CheckCharacterSkin(const CsvRows& rows, const Catalog& /*catalog*/) {
  ExpectCount(rows, "id", kCharacters);
  ExpectNumbered(rows, "id");
}

void CheckPet(const CsvRows& rows, const Catalog& catalog) {
  ExpectCount(rows, "id", catalog.tables.configPetPrice.itemConfigs.size());
  ExpectNumbered(rows, "id");
}

void CheckCurrencyIcon(const CsvRows& rows, const Catalog& /*catalog*/) {
  ExpectCount(rows, "id", kCurrencies);
  ExpectNumbered(rows, "id");
  for (const CsvRow& row : rows) {
    Expect(static_cast<int>(row.Enum<MoneyType>("type")) == row.Int("id"), row, "type",
           "must be Gold, then Gem");
  }
}

void CheckFakeName(const CsvRows& rows, const Catalog& /*catalog*/) {
  for (const char* column : {"first_name", "last_name"}) {
    // Called for its fault on an empty table, which the inner loop would let through.
    FirstRow(rows, column);
    for (const CsvRow& row : rows) Expect(!row.Text(column).empty(), row, column, "is empty");
  }
}

}  // namespace yard
