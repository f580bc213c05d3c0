// The least that a game in an SDL window can be, for `whole-process` to compare ours with.

#include <SDL.h>

int main() {
  constexpr Uint32 kFrameMilliseconds = 16;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(kFrameMilliseconds);
  }
  SDL_Quit();
}
