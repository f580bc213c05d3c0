/*
 * Plays the game at random for the asked game time and reports what came of it. DeclareMonkey
 * binds the options and hands back a body, which calls RunMonkey with the seed. RunMonkey plays
 * until the time is up or a failure is thrown, and prints the watchdog's tallies either way.
 */
#include <CLI/App.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Subcommand.h"
#include "playtest/monkey/Monkey.h"

namespace yard {
namespace {

struct MonkeyOptions {
  double minutes = 0;
  std::string picture;
};

bool RunMonkey(const MonkeyOptions& options, uint64_t seed) {
  Session session(seed);
  StartForMonkey(session, seed);
  Monkey monkey(session, seed);
  std::vector<std::string> errors;
  // Only the play itself is inside the try; a failure in StartForMonkey leaves RunMonkey as an
  // exception.
  try {
    monkey.Play(options.minutes * 60);
  } catch (const PlaytestFailure& failure) {
    errors.emplace_back(failure.what());
  }
  PrintResult({{"seconds", std::lround(monkey.watchdog.Seconds())},
               {"screensSeen", monkey.watchdog.screensSeen},
               {"matchesFinished", monkey.watchdog.matchesFinished},
               {"errors", errors}});
  if (!errors.empty() && !options.picture.empty()) session.TakePicture().SavePng(options.picture);
  return errors.empty();
}

SubcommandBody DeclareMonkey(CLI::App& command) {
  // Parsing fills the struct after this function has returned, so the body shares ownership of it.
  const auto options = std::make_shared<MonkeyOptions>();
  command.add_option("--minutes", options->minutes, "Of game time")->required();
  command.add_option("--picture", options->picture, "Where to save a picture of a failure");
  return [options](uint64_t seed) { return RunMonkey(*options, seed); };
}

const Subcommand kMonkey("monkey", "Plays at random, and stops at the first fault", DeclareMonkey);

}  // namespace
}  // namespace yard
