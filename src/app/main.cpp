#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <random>

#include "app/Game.h"
#include "core/NameConstants.h"
#include "engine/application/ContentFolder.h"
#include "engine/application/ErrorBox.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogOutput.h"
#include "engine/platform/RunAsOwner.h"

namespace yard {
namespace {

constexpr std::string_view kLogFile = "game.log";

void Play() {
  const std::filesystem::path folder = DataFolder::Locate(Game::kName);
  // Before anything is read or written, that a run as root in a player's folder does it as them.
  RunAsOwnerOf(folder);
  const std::filesystem::path content = FindContent(ProgramFolder(), Game::kName);
  const std::filesystem::path icon = content / "icon.png";
  DataFolder dataFolder(folder);
  const LogOutput log(dataFolder.Path() / kLogFile);
  // Before the sound, so that on a machine with neither, the display is the only complaint.
  const Display display;

  SystemClock clock;
  DesktopDevice device;
  CurlHttpClient http;
  BusNotifier notifier(Game::kTitle, icon);
  Game game({.content = content,
             .dataFolder = dataFolder,
             .clock = clock,
             .device = device,
             .http = http,
             .notifier = notifier,
             .seed = std::random_device()(),
             .audio = AudioOutput::Speakers,
             .pads = PadSource::Any,
             .preferenceKeys = NameConstants::PreferenceKeys});
  game.LoadAhead();
  game.GetApplication().Run(
      std::make_unique<Window>(WindowSettings{.title = Game::kTitle, .icon = icon}));
}

/// Ends a run that failed, as when it could not start, in the terminal, the log and on screen.
void TellOfFailure(const std::string& reason) {
  fmt::print(stderr, "{}: {}\n", Game::kName, reason);
  try {
    // A run as root that could not become the folder's owner keeps out of it.
    const std::filesystem::path folder = DataFolder::Locate(Game::kName);
    if (MayWriteIn(folder)) AppendToLog(folder / kLogFile, reason);
  } catch (const std::exception& /*error*/) {
    // Without a home folder there is no log.
  }
  ShowErrorBox(Game::kTitle, reason);
}

}  // namespace
}  // namespace yard

int main(int argc, char** argv) try {
  using yard::Game;
  // Before anything is written, the log line of a start that fails too.
  yard::FailWritesPastTheSizeLimit();
  CLI::App options(fmt::format("{}, a ragdoll fighting game", Game::kTitle), Game::kName);
  options.set_version_flag("--version", fmt::format("{} {}", Game::kTitle, YARD_VERSION));
  options.footer(
      "Steer with W A S D, the arrow keys, the mouse or touch. F11 is full screen.\n"
      "The save is kept in $XDG_DATA_HOME/brawlyard, by default ~/.local/share/brawlyard.");
  CLI11_PARSE(options, argc, argv);
  yard::Play();
  return 0;
} catch (const std::exception& error) {
  yard::TellOfFailure(error.what());
  return 1;
}
