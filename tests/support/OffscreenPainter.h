#pragma once

#include <gmock/gmock.h>

#include "engine/application/Window.h"
#include "engine/base/FunctionRef.h"
#include "engine/render/Painter.h"

namespace yard {

/// A painter on a real renderer that nobody sees.
class OffscreenPainter {
 public:
  OffscreenPainter(int width, int height)
      : window({.width = width, .height = height, .isOffscreen = true}) {}

  Painter* operator->() { return &painter; }
  /// One frame, of what `draw` draws.
  Picture Frame(FunctionRef<void(Painter&)> draw);

 private:
  Window window;
  Painter painter{window.Renderer()};
};

/// A letter for the middle of each cell of a grid laid over the picture, with "/" between rows:
/// R, G, B and W for pure red, green, blue and white, "." for black and "?" for anything else.
std::string Sketch(const Picture& picture, int columns, int rows);

/// Within rounding.
testing::Matcher<Color> LooksLike(Color expected);

}  // namespace yard
