#pragma once

#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// How hard one weapon hits. The forces are push factors, by what is hit.
struct WeaponStats {
  int id = 0;
  float damage = 0;
  float forceWeapon = 0;
  float forceHead = 0;
  float forceParts = 0;
  float forceWeakPoint = 0;
  /// The damages of its projectiles and spawned hit boxes; up to five.
  std::vector<float> damageSkill;
};
BOOST_DESCRIBE_STRUCT(WeaponStats, (),
                      (id, damage, forceWeapon, forceHead, forceParts, forceWeakPoint, damageSkill))

/// The stats of every weapon.
struct ConfigWeaponStats : ConfigTable {
  std::vector<WeaponStats> listWeaponStats;

  /// The first row with that id, or null.
  const WeaponStats* GetWeaponStats(int id) const;
  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigWeaponStats, (), (listWeaponStats))

}  // namespace yard
