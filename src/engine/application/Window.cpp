#include "engine/application/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/application/DesktopFullscreen.h"
#include "engine/base/Log.h"

namespace yard {
namespace {

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 270;

[[noreturn]] void Fail() {
  throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

/// Left to itself, SDL would settle for a window that nobody can see.
const char* DesktopDrivers() {
  const bool hasX11 = SDL_getenv("DISPLAY") != nullptr;
  if (SDL_getenv("WAYLAND_DISPLAY")) return hasX11 ? "x11,wayland" : "wayland";
  if (hasX11) return "x11";
  throw std::runtime_error("Cannot open a window: there is no display (DISPLAY is not set)");
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
        cairo_image_surface_get_height(image), SDL_BITSPERPIXEL(SDL_PIXELFORMAT_ARGB8888),
        cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  } else {
    LogWarning("Cannot read the icon {}", file.string());
  }
  cairo_surface_destroy(image);
}

/// SDL turns SIGTERM into a quit, which saves; a hang-up, as when the desktop session ends or the
/// terminal closes, is made one too. Raising a signal is safe within a handler.
void OnHangUp(int /*signal*/) { std::raise(SIGTERM); }

/// Unless the player asked to ignore hang-ups, as `nohup` does.
void QuitOnHangUp() {
  struct sigaction action {};
  sigaction(SIGHUP, nullptr, &action);
  if (action.sa_handler != SIG_DFL) return;
  action.sa_handler = OnHangUp;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

Display::Display(bool isOffscreen) {
  if (isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With nobody reading events, SIGTERM and SIGINT must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Such a window never has the focus, without which SDL holds back what the pads do.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
  }
  // Fingers and the mouse are separate pointers; neither stands in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Naming a driver would otherwise turn batching off.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
  if (!isOffscreen) QuitOnHangUp();
  // Nothing uses a depth buffer, and without one llvmpipe skips what an opaque picture covers.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Otherwise an input method would take the keys that steer.
  SDL_StopTextInput();
}

Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowSettings& settings)
    : display(settings.isOffscreen),
      window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             SDL_DestroyWindow),
      renderer(nullptr, SDL_DestroyRenderer) {
  if (!window) Fail();
  if (!settings.isOffscreen) SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  renderer.reset(
      SDL_CreateRenderer(window.get(), -1, settings.isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) Fail();
  if (!settings.icon.empty()) SetIcon(window.get(), settings.icon);
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::ToggleFullscreen() {
  if (windowed) return Uncover();
  if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window.get(), 0);
  } else if (DesktopFillsScreen(window.get())) {
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // SDL would only believe that the window had grown, and draw past its edges.
    CoverDisplay();
  }
}

void Window::CoverDisplay() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &bounds) != 0) {
    return LogWarning("Cannot fill the screen: {}", SDL_GetError());
  }
  Placement old;
  SDL_GetWindowPosition(window.get(), &old.x, &old.y);
  SDL_GetWindowSize(window.get(), &old.width, &old.height);
  windowed = old;
  SDL_SetWindowBordered(window.get(), SDL_FALSE);
  SDL_SetWindowPosition(window.get(), bounds.x, bounds.y);
  SDL_SetWindowSize(window.get(), bounds.w, bounds.h);
  SDL_RaiseWindow(window.get());
}

void Window::Uncover() {
  const Placement old = *std::exchange(windowed, std::nullopt);
  SDL_SetWindowBordered(window.get(), SDL_TRUE);
  SDL_SetWindowSize(window.get(), old.width, old.height);
  SDL_SetWindowPosition(window.get(), old.x, old.y);
}

void Window::Present() { SDL_RenderPresent(renderer.get()); }

}  // namespace yard
