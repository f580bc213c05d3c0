#pragma once

#include <span>

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace yard {

/// What an instrument is asked to play. The default leaves pitches in hertz, as in an effect.
struct Tone {
  float hertz = 1;
  /// How long the note is held.
  float seconds = 0;

  auto operator<=>(const Tone&) const = default;
};

/// The sum of the layers, each starting and ending in silence.
Signal RenderLayers(std::span<const Layer> layers, Tone tone);

}  // namespace yard
