/*
 * Toggles an offscreen window to full screen and back, and compares its position, size and drawn
 * picture with the display's. PlacementOf asks SDL for the window behind the renderer, so the
 * check does not rest on what Window says of itself. Placement gives that answer equality and a
 * readable form for failures.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/application/Window.h"
#include "engine/render/Painter.h"

namespace yard {
namespace {

struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Placement&) const = default;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// Placement.
void PrintTo(const Placement& placement, std::ostream* out) {
  *out << placement.width << "x" << placement.height << "+" << placement.x << "+" << placement.y;
}

Placement PlacementOf(const Window& window) {
  SDL_Window* shown = SDL_RenderGetWindow(window.Renderer());
  Placement placement;
  SDL_GetWindowPosition(shown, &placement.x, &placement.y);
  SDL_GetWindowSize(shown, &placement.width, &placement.height);
  return placement;
}

// With no window manager, as here, the window has to cover the screen by itself.
TEST(WindowTest, FullScreenDrawsOnTheWholeDisplayAndGivesTheSameWindowBack) {
  Window window({.width = 640, .height = 360, .isOffscreen = true});
  Painter painter(window.Renderer());
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  // Taken before the first toggle, as the placement to come back to.
  const Placement windowed = PlacementOf(window);
  const Placement covering{display.x, display.y, display.w, display.h};

  // The second round shows that going back leaves the window fit to be toggled again.
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    window.ToggleFullscreen();
    EXPECT_EQ(PlacementOf(window), covering);
    EXPECT_EQ(window.Size(), Vec2(display.w, display.h));
    painter.BeginFrame();
    painter.EndFrame();
    const Picture picture = painter.Capture();
    EXPECT_EQ(picture.Width(), display.w);
    EXPECT_EQ(picture.Height(), display.h);

    window.ToggleFullscreen();
    EXPECT_EQ(PlacementOf(window), windowed);
  }
}

}  // namespace
}  // namespace yard
