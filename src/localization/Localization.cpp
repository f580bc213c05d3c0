#include "localization/Localization.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "localization/Locale.h"

namespace yard {

Localization::Localization(World& world)
    : localizeProvider(*this, world.GetResources()), cultureInfo(Locale::DefaultCultureInfo()) {}

Localization& Localization::Current() { return World::Current().Use<Localization>(); }

void Localization::SetLocalCultureInfo(std::optional<CultureInfo> culture) {
  if (!culture || *culture == cultureInfo) return;
  localizeProvider.ClearData();
  cultureInfo = std::move(*culture);
  LogMessage("language: {}", cultureInfo.name);
  // A copy, so that a handler may add another.
  for (const auto& handler : std::vector(cultureInfoChanged)) {
    try {
      handler(*this);
    } catch (const std::exception&) {
      // The change has been made, whatever a handler makes of it.
    }
  }
}

}  // namespace yard
