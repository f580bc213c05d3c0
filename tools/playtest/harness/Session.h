#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "playtest/harness/FakePlatform.h"
#include "playtest/harness/TemporaryFolder.h"

union SDL_Event;

namespace yard {

class Application;
class Game;
class VirtualPads;
class Preferences;
struct Environment;

/// Something that a play test wanted was not so.
class PlaytestFailure : public std::runtime_error {
 public:
  template <class... Args>
  explicit PlaytestFailure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The real game with no window, on a temporary data folder and a fake outside world, run as fast
/// as the machine can. Whatever runs a frame throws a PlaytestFailure if an error was logged.
class Session {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Session(uint64_t seed = 1);
  ~Session();

  FakePlatform platform;
  /// Turn off to go on after a logged error, and read `Errors` instead.
  bool failsOnError = true;
  /// Optional.
  std::function<void()> afterFrame;

  /// Starts the game and runs its first frame, after `prepare` if one is given.
  void Start(FunctionRef<void(World&)> prepare = {});
  /// Starts the bare engine on a scene of tests/content/.
  void StartTestScene(std::string_view name);
  /// Closes the window, as a player would. The data folder stays.
  void Quit();
  /// Quits, and starts the same again.
  void Restart();
  bool IsRunning() const { return application != nullptr; }

  Application& GetApplication() const;
  World& GetWorld() const;
  /// The running game's store, or the one that it will find when it starts.
  Preferences& GetPreferences();
  const TemporaryFolder& Folder() const { return folder; }
  const std::vector<std::string>& Errors() const { return errors; }

  /// The one active object whose path ends in these names, such as "Pause/Resume". Names between
  /// them may be left out. None when there is none; throws when there are several.
  Object* Find(std::string_view name) const;
  /// As Find, but throws when there is none.
  Object& Get(std::string_view name) const;

  void Send(const SDL_Event& event) const;
  /// Made when first asked for, and kept over restarts. What they do reaches the game in the
  /// next frame.
  VirtualPads& Pads();
  void Minimise() const;
  void Restore() const;
  /// In pixels; also before the start.
  void Resize(Vec2 size);
  Vec2 ScreenSize() const { return screenSize; }

  /// Runs one frame and moves the calendar clock on with it.
  void Frame();
  void Wait(double seconds);
  /// Runs frames until `holds`. False when that has not happened within `seconds`.
  [[nodiscard]] bool WaitUntil(FunctionRef<bool()> holds, double seconds);

  Picture TakePicture();
  /// Runs for `seconds` and lays out `count` evenly spaced pictures of them in rows.
  Picture TakeFilm(double seconds, int count);

 private:
  Environment MakeEnvironment(const std::filesystem::path& content);
  void Begin(Application& started);
  void CheckLog();

  uint64_t seed;
  TemporaryFolder folder;
  DataFolder dataFolder{folder.Path()};
  Vec2 screenSize{1280, 720};
  std::vector<std::string> errors;
  size_t errorsChecked = 0;
  LogListener listener;
  std::chrono::duration<double> notOnTheClock{0};

  std::unique_ptr<VirtualPads> pads;
  std::optional<std::string> testScene;
  std::unique_ptr<Preferences> storeBeforeStart;
  std::unique_ptr<Game> game;
  std::unique_ptr<Application> bareEngine;
  Application* application = nullptr;
};

}  // namespace yard
