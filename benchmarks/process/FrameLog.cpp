// Preloaded into a program, prints the time of day in seconds whenever that has shown a frame.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("%.6f\n", now.count());
  std::fflush(stdout);
}
