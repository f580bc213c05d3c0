/*
 * Filters price tables and draws made-up names, leaving the tables themselves unchanged.
 */
#include "core/TableDraws.h"

#include "engine/base/Random.h"

namespace yard {

std::vector<ItemConfig> ShownItems(const ConfigItemPrice& table) {
  std::vector<ItemConfig> rows = table.itemConfigs;
  std::erase_if(rows, [](const ItemConfig& row) { return row.isDisableInventory; });
  return rows;
}

std::string DrawName(const ConfigName& table, Random& random) {
  // Picking in a statement of its own fixes the order of the two draws, which a single expression
  // would leave open.
  const std::string& first = random.Pick(table.fakeNames).firstName;
  return first + ' ' + random.Pick(table.fakeNames).lastName;
}

}  // namespace yard
