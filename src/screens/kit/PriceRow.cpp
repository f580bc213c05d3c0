/*
 * Finds an item's row in two steps, the table of its type and then its id, and throws when either
 * is missing, so callers need not check the result.
 */
#include "screens/kit/PriceRow.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/GameManager.h"

namespace yard {

const ItemConfig& PriceRow(ItemType type, int id) {
  const ConfigItemPrice* table = GameManager::Instance().PriceTable(type);
  if (!table) throw std::out_of_range(fmt::format("type: {}", static_cast<int>(type)));
  const ItemConfig* row = table->Find(id);
  if (!row) throw std::out_of_range(fmt::format("there is no {} {}", EnumName(type), id));
  return *row;
}

}  // namespace yard
