#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

namespace yard {

class Resources;

/// The layers' names, and which layers' colliders touch: settings/Layers.json.
class LayerTable {
 public:
  static const LayerTable& Of(Resources& resources);
  static LayerTable Load(Resources& resources, std::string_view path);

  /// Throws for a name that is not in the table.
  Layer Find(std::string_view name) const;
  LayerMask TouchedBy(Layer layer) const { return touches[static_cast<int>(layer)]; }

 private:
  std::array<std::string, kLayerCount> names;
  std::array<LayerMask, kLayerCount> touches;
};

}  // namespace yard
