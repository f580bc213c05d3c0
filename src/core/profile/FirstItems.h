#pragma once

#include "data/BaseItem.h"

namespace yard {

/// What the first start gives every player. None of it is for sale.
inline constexpr BaseItem kFirstItems[] = {
    {ItemType::Weapon, 0, 1}, {ItemType::Weapon, 2, 1}, {ItemType::Character, 0, 1}};

}  // namespace yard
