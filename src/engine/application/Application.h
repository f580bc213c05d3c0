#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/application/Window.h"
#include "engine/audio/SoundManager.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

union SDL_Event;

namespace yard {

class Clock;
class DesktopNotifier;
class Device;
class HttpClient;
class Painter;
class Picture;

/// What one run is given from outside. The services must outlive it.
struct Environment {
  std::filesystem::path content;
  DataFolder& dataFolder;
  Clock& clock;
  Device& device;
  HttpClient& http;
  DesktopNotifier& notifier;
  uint64_t seed = 0;
  AudioOutput audio = AudioOutput::None;
  PadSource pads = PadSource::None;
  /// Those that the game reads from its preference store, the most needed first.
  std::span<const std::string_view> preferenceKeys;
};

/// One run: a world with its content, sound and storage, and a window if it is to be seen.
///
/// The world is provided with the DataFolder, Preferences, SoundManager, Clock, Device, HttpClient
/// and DesktopNotifier. A player's game calls `Run`; a test calls `Frame` as fast as it likes.
class Application {
 public:
  explicit Application(const Environment& environment);
  ~Application();

  World& GetWorld() { return world; }

  /// Lays the game out, with no window, as for one of this size in pixels.
  void SetScreenSize(Vec2 size);

  /// Plays in this window, in real time, until the game is quit.
  void Run(std::unique_ptr<Window> playersWindow);

  void HandleEvent(const SDL_Event& event);
  /// While paused, only gives the systems their idle turn. Throws if a scene cannot be loaded.
  void Frame(double realSeconds);
  /// Shows the world in the window. Without one, opens one off screen.
  void Draw();
  /// What `Draw` would show.
  Picture Capture();

  bool IsPaused() const { return isPaused; }

 private:
  void UseWindow(std::unique_ptr<Window> newWindow);
  void HandleWindowEvent(int change);
  void SetPaused(bool paused);
  void Quit();
  void LayOutFor(Vec2 size);
  void PaintWorld();

  Preferences preferences;
  Resources resources;
  SoundManager sound;
  std::unique_ptr<Window> window;
  std::unique_ptr<Painter> painter;
  /// Last, so that the objects can use all of the above as they go.
  World world;

  bool isPaused = false;
  bool hasQuit = false;
};

}  // namespace yard
