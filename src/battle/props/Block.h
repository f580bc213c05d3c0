#pragma once

#include <optional>
#include <vector>

#include "engine/render/views/SpriteView.h"

namespace yard {

/// One of the pictures that cover a Block. It is a child of the block.
struct BlockSkin {
  Handle<SpriteView> view;
  /// Left bare at each side, and above.
  Vec2 inset;
  /// Down to the block's foot unless given.
  std::optional<float> height;
};
BOOST_DESCRIBE_STRUCT(BlockSkin, (), (view, inset, height))

/// A rectangle of a map, placed by the middle of its top. It fits its box collider and its pictures
/// to one size.
class Block final : public Component {
 public:
  void CheckContent() const override;

 private:
  void OnCreate() override;

  Vec2 size;
  std::vector<BlockSkin> skins;
  YARD_FIELDS(Block, Component, size, skins)
};

}  // namespace yard
