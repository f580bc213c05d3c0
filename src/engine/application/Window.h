#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace yard {

struct WindowSettings {
  std::string title;
  /// A PNG file.
  std::filesystem::path icon;
  int width = 1280;
  int height = 720;
  /// Draws the same pixels with no display, at exactly the size asked for.
  bool isOffscreen = false;
};

/// SDL's video system, running for as long as this lives; as many may live at once as like.
class Display {
 public:
  /// Throws, with one line that says why, when there is no display.
  explicit Display(bool isOffscreen = false);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
};

/// The game's resizable window and its OpenGL renderer.
class Window {
 public:
  /// Throws, with one line that says why, when no window can be opened.
  explicit Window(const WindowSettings& settings);

  SDL_Renderer* Renderer() const { return renderer.get(); }
  /// The size in the units of mouse events, which on a dense display are larger than pixels.
  Vec2 Size() const;

  /// Fills the screen, or gives back the window as it was, at its old size and place.
  void ToggleFullscreen();
  void Present();

 private:
  struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  void CoverDisplay();
  void Uncover();

  Display display;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  /// Where the window was, while it covers the screen by itself for want of a window manager.
  std::optional<Placement> windowed;
};

}  // namespace yard
