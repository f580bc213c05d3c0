#pragma once

#include <SDL_render.h>

#include <memory>
#include <vector>

#include "engine/application/Window.h"

namespace yard {

/// Waits until the graphics driver has really drawn what the last window to draw has asked for.
void FinishDrawing();

/// The yardstick for this machine's drawing, in plain SDL at 1280×720: a gradient, three blended
/// layers of half the screen, and 300 turned sprites of 64 pixels.
class Reference {
 public:
  Reference();

  /// Draws the frame, and returns the seconds that it took.
  double TimeFrame();

 private:
  using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

  Texture MakeTexture(int width, int height) const;

  Window window{{.isOffscreen = true}};
  Texture layer;
  Texture sprite;
  std::vector<SDL_Vertex> sky;
  std::vector<SDL_Vertex> layers;
  std::vector<SDL_Vertex> sprites;
};

}  // namespace yard
