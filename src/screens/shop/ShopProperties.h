#pragma once

namespace yard {

struct ConfigShop;

/// The packs on offer: one of the game manager's own tables, so that a redrawn pack shows.
struct ShopProperties {
  ConfigShop* configShop = nullptr;
};

}  // namespace yard
