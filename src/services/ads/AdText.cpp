/*
 * Looks the key up at each enabling, and also in CheckContent, where an empty result is refused as
 * a missing text.
 */
#include "services/ads/AdText.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/graphics/Label.h"
#include "localization/Localization.h"

namespace yard {

YARD_COMPONENT(AdText)

void AdText::OnEnable() { GetObject().Require<Label>().text = Localized(key); }

void AdText::CheckContent() const {
  if (Localized(key).empty()) throw ContentError("there is no text \"{}\"", key);
}

}  // namespace yard
