/*
 * Checks a block's size and pictures, then on creation fits the collider and each picture to that
 * size, measuring down from the top.
 */
#include "battle/props/Block.h"

#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"

namespace yard {

YARD_COMPONENT(Block)

void Block::CheckContent() const {
  GetObject().Require<BoxCollider>();
  if (size.x <= 0 || size.y <= 0) throw ContentError("size: must be above zero");
  for (const BlockSkin& skin : skins) {
    if (!skin.view || !skin.view->sprite) throw ContentError("skins: one has no picture");
  }
}

void Block::OnCreate() {
  auto& box = GetObject().Require<BoxCollider>();
  box.size = size;
  // The origin is the middle of the top, so a block 4 high has its box moved down by 2.
  box.offset.y -= size.y / 2;

  for (const BlockSkin& skin : skins) {
    const Vec2 covered{size.x - 2 * skin.inset.x, skin.height.value_or(size.y - skin.inset.y)};
    // A sprite is stretched about its pivot, so the pivot keeps its share of the height.
    const Rect& own = skin.view->sprite->bounds;
    // For a picture 3.5 high whose sprite has three quarters above its pivot, this is 2.625.
    // Lowering the pivot by that and the inset puts the top edge right at the inset.
    const float abovePivot = covered.y * own.max.y / own.Height();
    skin.view->size = covered;
    skin.view->GetObject().SetLocalPosition({0, -skin.inset.y - abovePivot});
  }
}

}  // namespace yard
