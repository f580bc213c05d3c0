/*
 * Holds the one throw that Handle falls back on when an empty handle is dereferenced.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

namespace yard {

void ThrowEmptyHandle() { throw std::logic_error("a reference is not set, or its target is gone"); }

}  // namespace yard
