/*
 * Asks SDL which window system is in use and decides from that whether a full-screen request will
 * be met. On X11 it depends on what the window manager advertises on the root window; an unknown
 * system counts as no, and other systems as yes.
 */
#include "engine/application/DesktopFullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <climits>

namespace yard {
namespace {

/// Whether the window manager lists the full-screen state among those it supports.
bool X11ManagerFillsScreen(::Display* display) {
  // True looks up existing atoms only, so None means that no client has named them on this server.
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullscreen == None) return false;

  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long bytesLeft = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, LONG_MAX, False,
                         XA_ATOM, &type, &format, &count, &bytesLeft, &data) != Success) {
    return false;
  }
  bool isSupported = false;
  if (type == XA_ATOM && format == 32) {
    // Xlib returns items of format 32 as longs, even where a long has 64 bits, which matches Atom.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !isSupported; ++i) isSupported = atoms[i] == fullscreen;
  }
  if (data) XFree(data);
  return isSupported;
}

}  // namespace

bool DesktopFillsScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return false;
  switch (info.subsystem) {
    case SDL_SYSWM_X11:
      return X11ManagerFillsScreen(info.info.x11.display);
    case SDL_SYSWM_UNKNOWN:
      return false;
    default:
      return true;
  }
}

}  // namespace yard
