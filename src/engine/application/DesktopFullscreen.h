#pragma once

struct SDL_Window;

namespace yard {

/// Whether the desktop itself will make this window fill the screen when asked: a Wayland
/// compositor, or an X window manager that knows the full-screen state. A bare X server does not,
/// nor does the offscreen driver.
bool DesktopFillsScreen(SDL_Window* window);

}  // namespace yard
