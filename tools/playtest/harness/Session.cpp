/*
 * Runs either the whole game or the bare engine on a test scene, one at a time, in frames of fixed
 * length. Both starts get an Environment and end in Begin, which points `application` at what now
 * runs; Quit clears that pointer, and IsRunning goes by it. Waits and films advance through Frame,
 * which moves the clock, delivers pad events, runs the application and then checks the log.
 */
#include "playtest/harness/Session.h"

#include <SDL_events.h>

#include "app/Game.h"
#include "engine/application/ContentFolder.h"
#include "playtest/harness/FilmStrip.h"
#include "playtest/harness/VirtualPads.h"

namespace yard {
namespace {

// Rounds to the nearest frame: 0.5 s is 30 frames, and less than half a frame is none.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Session::kFrameSeconds));
}

SDL_Event WindowEvent(SDL_WindowEventID change) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
}

}  // namespace

// The listener only records errors; CheckLog throws for them later, outside the logging call.
Session::Session(uint64_t seed)
    : seed(seed), listener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
      }) {}

Session::~Session() = default;

void Session::Start(FunctionRef<void(World&)> prepare) {
  game = std::make_unique<Game>(MakeEnvironment(ProgramFolder() / "content"));
  testScene.reset();
  // `application` is not set yet, so `prepare` must use the world it is handed: GetWorld would
  // throw.
  if (prepare) prepare(game->GetApplication().GetWorld());
  Begin(game->GetApplication());
}

void Session::StartTestScene(std::string_view name) {
  bareEngine = std::make_unique<Application>(MakeEnvironment(ProgramFolder() / "test-content"));
  bareEngine->GetWorld().LoadScene(name);
  testScene = std::string(name);
  Begin(*bareEngine);
}

Environment Session::MakeEnvironment(const std::filesystem::path& content) {
  if (IsRunning()) throw PlaytestFailure("the game is running already");
  // Writes out what was set before the start and drops that store, before the game opens the
  // folder.
  if (storeBeforeStart) std::exchange(storeBeforeStart, nullptr)->Flush();
  // Each start takes the next seed: after a first start with 1, a restart runs with 2.
  return platform.MakeEnvironment(content, dataFolder, seed++);
}

void Session::Begin(Application& started) {
  application = &started;
  application->SetScreenSize(screenSize);
  Frame();
}

void Session::Quit() {
  Send({.type = SDL_QUIT});
  application = nullptr;
  game.reset();
  bareEngine.reset();
  // Comes last to catch errors logged while closing; if it throws, the session is already stopped.
  CheckLog();
}

void Session::Restart() {
  Quit();
  testScene ? StartTestScene(*testScene) : Start();
}

Application& Session::GetApplication() const {
  if (!IsRunning()) throw PlaytestFailure("the game has not been started");
  return *application;
}

World& Session::GetWorld() const { return GetApplication().GetWorld(); }

Preferences& Session::GetPreferences() {
  if (IsRunning()) return GetWorld().Get<Preferences>();
  if (!storeBeforeStart) storeBeforeStart = std::make_unique<Preferences>(folder.Path());
  return *storeBeforeStart;
}

void Session::Send(const SDL_Event& event) const { GetApplication().HandleEvent(event); }

VirtualPads& Session::Pads() {
  if (!pads) pads = std::make_unique<VirtualPads>();
  return *pads;
}

void Session::Minimise() const { Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)); }

void Session::Restore() const { Send(WindowEvent(SDL_WINDOWEVENT_RESTORED)); }

void Session::Resize(Vec2 size) {
  screenSize = size;
  if (!IsRunning()) return;
  application->SetScreenSize(size);
  Frame();
}

void Session::Frame() {
  // The clock takes whole ticks only, so the rest is carried over. With millisecond ticks, a frame
  // of 16.67 ms would move it by 16 and leave 0.67 for the next.
  notOnTheClock += std::chrono::duration<double>(kFrameSeconds);
  const auto ticks = std::chrono::floor<UtcTime::duration>(notOnTheClock);
  platform.clock.now += ticks;
  notOnTheClock -= ticks;

  if (pads) VirtualPads::Deliver([this](const SDL_Event& event) { Send(event); });
  GetApplication().Frame(kFrameSeconds);
  CheckLog();
  if (afterFrame) afterFrame();
}

void Session::CheckLog() {
  // Marks the errors as seen before throwing, so that one error does not fail every later check.
  const size_t first = std::exchange(errorsChecked, errors.size());
  if (failsOnError && first < errors.size()) {
    throw PlaytestFailure("an error was logged: {}", errors[first]);
  }
}

void Session::Wait(double seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

// Tests before the first frame and again after the last: 1 s allows 60 frames and 61 tests.
bool Session::WaitUntil(FunctionRef<bool()> holds, double seconds) {
  for (int left = FramesIn(seconds); !holds(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

Picture Session::TakePicture() {
  Picture picture = GetApplication().Capture();
  CheckLog();
  return picture;
}

Picture Session::TakeFilm(double seconds, int count) {
  std::vector<Picture> pictures;
  for (int i = 0; i < count; ++i) {
    pictures.push_back(TakePicture());
    Wait(seconds / count);
  }
  return FilmStrip(pictures);
}

}  // namespace yard
