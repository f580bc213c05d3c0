#pragma once

#include <cstdint>

namespace yard {

/// One of 32 groups of objects. Their names, and which touch which, are in the LayerTable.
enum class Layer : uint8_t { Default = 0 };

inline constexpr int kLayerCount = 32;

struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1U << static_cast<int>(layer)) {}

  constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
  a.bits |= b.bits;
  return a;
}

}  // namespace yard
