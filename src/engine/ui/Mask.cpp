/*
 * Mask only answers Clips; Canvas does the cutting, in drawing and searching alike.
 */
#include "engine/ui/Mask.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Mask)

}  // namespace yard
