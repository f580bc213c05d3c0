/*
 * Swaps the sprite of the object's own image for the one at the tier's index.
 */
#include "screens/kit/TierFrame.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace yard {

YARD_COMPONENT(TierFrame)

void TierFrame::SetTier(int tier) const { GetObject().Require<Image>().sprite = frames.at(tier); }

}  // namespace yard
