/*
 * Builds the world with its services and carries it through frames, either in a real-time loop or
 * one call at a time. Run drains SDL's events into HandleEvent, steps world and sound through
 * Frame, paints the scene with the interface over it, presents the picture and sleeps for as long
 * as the pacer says. Pausing and quitting are flags that event handling sets and that Frame and
 * the loop read.
 */
#include "engine/application/Application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/application/FramePacer.h"
#include "engine/platform/Files.h"
#include "engine/render/DrawScene.h"
#include "engine/render/Painter.h"
#include "engine/render/views/Stage.h"
#include "engine/ui/Interface.h"

namespace yard {
namespace {

using Duration = std::chrono::duration<double>;

// The longest that a paused loop waits before it gives the systems another idle turn.
constexpr int kIdleMilliseconds = 1000;

double SteadySeconds() {
  return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The store, which may write as it opens. Before anything is written, a write past the file-size
/// limit is made to fail as on a full disk, which the game tells and plays on from, instead of
/// killing it.
Preferences OpenStore(const Environment& environment) {
  FailWritesPastTheSizeLimit();
  return Preferences(environment.dataFolder.Path(), environment.preferenceKeys);
}

}  // namespace

Application::Application(const Environment& environment)
    : preferences(OpenStore(environment)),
      resources(environment.content),
      sound(environment.audio),
      world(resources, environment.seed) {
  world.Provide(preferences);
  world.Provide(sound);
  world.Provide(environment.dataFolder);
  world.Provide(environment.clock);
  world.Provide(environment.device);
  world.Provide(environment.http);
  world.Provide(environment.notifier);
  world.Use<Input>().TakePads(environment.pads);

  const WindowSettings usual;
  // Until a window or another size is given, the layout is for 1280 by 720, an aspect of about
  // 1.78.
  SetScreenSize({static_cast<float>(usual.width), static_cast<float>(usual.height)});
}

Application::~Application() = default;

void Application::UseWindow(std::unique_ptr<Window> newWindow) {
  // The painter draws with the old window's renderer, so it must go before that window does.
  painter.reset();
  window = std::move(newWindow);
  painter = std::make_unique<Painter>(window->Renderer());
  LayOutFor(window->Size());
}

void Application::SetScreenSize(Vec2 size) {
  painter.reset();
  window.reset();
  LayOutFor(size);
}

void Application::LayOutFor(Vec2 size) {
  // A size with an empty side keeps the last layout, as the aspect could otherwise divide by zero.
  if (size.x <= 0 || size.y <= 0) return;
  world.Use<Stage>().aspect = size.x / size.y;
  world.Use<Input>().SetWindowSize(size);
}

void Application::Run(std::unique_ptr<Window> playersWindow) {
  UseWindow(std::move(playersWindow));
  FramePacer pacer(SteadySeconds());
  while (!hasQuit) {
    const bool wasPaused = isPaused;
    // With a null event, SDL leaves what has arrived in the queue, for the loop below to handle.
    if (isPaused) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
    // The time away is not game time.
    if (wasPaused) pacer = FramePacer(SteadySeconds());

    Frame(pacer.BeginFrame(SteadySeconds()));
    // A paused loop does not sleep at the end of its turn, since it waits for events at the start
    // of the next.
    if (isPaused || hasQuit) continue;
    PaintWorld();
    // Screens that have left with the old scene would show as a black flash before the new one.
    if (world.IsLoadingScene()) continue;
    window->Present();
    std::this_thread::sleep_for(
        Duration(pacer.SecondsToWait(SteadySeconds(), world.Time().targetFrameRate)));
  }
}

void Application::HandleEvent(const SDL_Event& event) {
  // Events still queued after a quit are dropped, so Quit runs only once.
  if (hasQuit) return;
  world.Use<Input>().Receive(event);
  switch (event.type) {
    case SDL_QUIT:  // The window was closed, or SIGTERM, SIGINT or SIGHUP came.
      return Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetPaused(false);
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats, which would flip the window back and forth.
      if (window && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        window->ToggleFullscreen();
      }
      break;
    default:
      break;
  }
}

void Application::HandleWindowEvent(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (window) LayOutFor(window->Size());
      return;
    default:
      return;
  }
}

void Application::SetPaused(bool paused) {
  // One change of the window can bring several events, such as hidden and minimized; sound and
  // world are told only when the state really changes.
  if (isPaused == paused) return;
  isPaused = paused;
  sound.SetPaused(paused);
  world.NotifyPause(paused);
  // Written now, as the system may end a program in the background without another event.
  if (paused) preferences.Flush();
}

void Application::Quit() {
  hasQuit = true;
  // Told before the flush, so that preferences set in response are flushed too.
  world.NotifyQuit();
  preferences.Flush();
}

void Application::Frame(double realSeconds) {
  if (hasQuit) return;
  // The time passed in is ignored here: neither the world nor the sound moves on.
  if (isPaused) return world.NotifyIdle();
  world.Frame(realSeconds);
  sound.Advance(static_cast<float>(realSeconds));
}

void Application::Draw() {
  PaintWorld();
  window->Present();
}

Picture Application::Capture() {
  PaintWorld();
  return painter->Capture();
}

void Application::PaintWorld() {
  // Opened off screen at the size last laid out for, then kept for later frames.
  if (!window) {
    const Vec2 size = world.Use<Input>().WindowSize();
    UseWindow(std::make_unique<Window>(WindowSettings{.width = static_cast<int>(size.x),
                                                      .height = static_cast<int>(size.y),
                                                      .isOffscreen = true}));
  }
  painter->BeginFrame();
  DrawScene(world, *painter);
  world.Use<Interface>().Draw(*painter);
  painter->EndFrame();
}

}  // namespace yard
