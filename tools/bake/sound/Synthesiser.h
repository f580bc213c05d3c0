#pragma once

#include <vector>

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace yard {

/// The finished sound: one channel for an effect, two for a song. The same every time.
std::vector<Signal> Synthesise(const Recipe& recipe);

}  // namespace yard
