#pragma once

#include "data/ConfigTables.h"

namespace yard {

class Random;

/// The rows that the inventory shows, which are also those that can be drawn.
std::vector<ItemConfig> ShownItems(const ConfigItemPrice& table);

/// A first name and a last name, drawn independently.
std::string DrawName(const ConfigName& table, Random& random);

}  // namespace yard
