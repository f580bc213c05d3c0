#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct Sprite;

enum class PackType { WatchAds, Purchase };
BOOST_DESCRIBE_ENUM(PackType, WatchAds, Purchase)

enum class PackSpecial {
  None,
  NoAds,
  UnlockAllCharacter,
  UnlockAllWeapon,
  UnlockAllCharacterAndWeapon
};
BOOST_DESCRIBE_ENUM(PackSpecial, None, NoAds, UnlockAllCharacter, UnlockAllWeapon,
                    UnlockAllCharacterAndWeapon)

/// One line of a pack's contents.
struct ItemShopData {
  bool isMain = false;
  BaseItem item;
};
BOOST_DESCRIBE_STRUCT(ItemShopData, (), (isMain, item))

/// One pack of the shop or of the sale offer.
struct PackShopData {
  int id = 0;
  std::string name;
  bool isTagBestValue = false;
  int tier = 0;
  PackType packType = PackType::WatchAds;
  PackSpecial packSpecial = PackSpecial::None;
  /// The shop stops listing an ad pack when the pack's own counter gets here.
  int numberVideos = 0;
  const Sprite* iconPack = nullptr;
  std::vector<ItemShopData> itemShopDatas;

  /// The item of the first main line. Throws for a pack without one, which `bake` refuses.
  const BaseItem& MainItem() const;
  BaseItem& MainItem();
};
BOOST_DESCRIBE_STRUCT(PackShopData, (),
                      (id, name, isTagBestValue, tier, packType, packSpecial, numberVideos,
                       iconPack, itemShopDatas))

/// The packs of the shop, or those of the sale offer.
struct ConfigShop : ConfigTable {
  std::vector<PackShopData> packShopDatas;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigShop, (), (packShopDatas))

}  // namespace yard
