#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yard {

struct Sprite;

/// Gives the image on its object the frame of an item's or a pack's tier.
class TierFrame : public Component {
 public:
  /// By tier.
  std::vector<const Sprite*> frames;
  YARD_FIELDS(TierFrame, Component, frames)

  /// Throws for a tier without a frame.
  void SetTier(int tier) const;
};

}  // namespace yard
