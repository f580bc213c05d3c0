#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace yard {

/// The two ears hear slightly different rooms, which is what makes music sound wide.
enum class Ear { Left, Right };

/// `dry` with the patch's echo and reverberation, lengthened by their tails.
Signal InRoom(const Signal& dry, const Patch& patch, Ear ear);

}  // namespace yard
