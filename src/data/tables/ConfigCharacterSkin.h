#pragma once

#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct Sprite;

/// The pictures of one character. One arm, hand, leg and foot serves both sides.
struct CharacterSkin {
  int id = 0;
  const Sprite* avatar = nullptr;
  const Sprite* head = nullptr;
  const Sprite* body = nullptr;
  const Sprite* hip = nullptr;
  const Sprite* arm = nullptr;
  const Sprite* hand = nullptr;
  const Sprite* leg = nullptr;
  const Sprite* foot = nullptr;
  /// Null for most characters.
  const Sprite* skirt = nullptr;
};
BOOST_DESCRIBE_STRUCT(CharacterSkin, (), (id, avatar, head, body, hip, arm, hand, leg, foot, skirt))

/// A skin for each character. Ids equal positions.
struct ConfigCharacterSkin : ConfigTable {
  std::vector<CharacterSkin> characterSkins;

  /// Null for an id without a row.
  const CharacterSkin* Find(int id) const;
};
BOOST_DESCRIBE_STRUCT(ConfigCharacterSkin, (), (characterSkins))

/// A set of skins for opponents only.
struct ConfigEnemySkin : ConfigTable {
  std::vector<CharacterSkin> skins;
};
BOOST_DESCRIBE_STRUCT(ConfigEnemySkin, (), (skins))

}  // namespace yard
