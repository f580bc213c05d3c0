/*
 * Offers the registered subcommands on the command line, runs the chosen one and turns its outcome
 * into the exit code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "playtest/Subcommand.h"

int main(int argc, char** argv) try {
  using namespace yard;
  CLI::App options("Plays the real game with no window, on a temporary profile", "playtest");
  options.require_subcommand(1);

  uint64_t seed = 1;
  SubcommandBody chosen;
  for (const auto& [name, entry] : Subcommand::All()) {
    CLI::App& command = *options.add_subcommand(std::string(name), std::string(entry.help));
    command.add_option("--seed", seed, "One seed with one input always gives the same result");
    // The entry's function runs now, for every subcommand, to add its options and return the body.
    // The callback only stores that body, so it runs after parsing, once the log listener is in
    // place.
    command.callback([&chosen, body = entry.function(command)] { chosen = body; });
  }
  CLI11_PARSE(options, argc, argv);

  bool hasLoggedError = false;
  const LogListener log([&](LogLevel level, std::string_view line) {
    hasLoggedError = hasLoggedError || level == LogLevel::Error;
    if (level != LogLevel::Message) fmt::print(stderr, "{}\n", line);
  });
  return chosen(seed) && !hasLoggedError ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
