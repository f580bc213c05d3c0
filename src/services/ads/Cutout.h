#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace yard {

struct Sprite;

/// A sprite at its own size, with its pivot on the object: a piece of a paper puppet.
class Cutout : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  YARD_FIELDS(Cutout, Graphic, sprite)

  void Draw(const Brush& brush) const override;
};

}  // namespace yard
