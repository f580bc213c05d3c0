#pragma once

#include <vector>

#include "engine/render/Picture.h"

namespace yard {

/// A shape that can be painted grown by any width. It knows each pixel's distance from the shape,
/// which is far quicker to find than a stroke around the same curves.
class Stencil {
 public:
  /// Of whatever is not clear in `shape`.
  explicit Stencil(const Picture& shape);

  /// Paints the shape, `growth` pixels wider on every side and `drop` rows lower, over a picture of
  /// the shape's size.
  void Paint(Picture& picture, float growth, int drop, Color color) const;

 private:
  size_t Index(int x, int y) const;
  /// Spreads distances downwards and to the right, or for a `way` of -1 the other way.
  void Sweep(int way);

  int width;
  int height;
  std::vector<float> distances;
};

}  // namespace yard
