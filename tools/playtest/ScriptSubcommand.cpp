/*
 * Registers the `script` subcommand. Declare binds the command line to a shared Options and lists
 * every registered Command and Expectation in the footer. The body that it returns runs later with
 * the seed: it plays the scenario in a fresh Session, prints one JSON result, and gives false if
 * the scenario failed.
 */
#include <CLI/App.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Subcommand.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

struct Options {
  std::string file;
  std::string output = ".";
};

template <class Kind>
std::string ListOf(std::string heading) {
  for (const auto& [name, entry] : Kind::All()) {
    heading += fmt::format("\n  {:<12}{}", name, entry.help);
  }
  return heading;
}

bool Play(const Options& options, uint64_t seed) {
  Session session(seed);
  const std::optional<ScenarioFailure> failure =
      PlayScenario(session, options.file, options.output);
  nlohmann::ordered_json result{{"file", options.file}, {"passed", !failure}};
  if (failure) {
    result["line"] = failure->lineNumber;
    result["command"] = failure->line;
    result["reason"] = failure->reason;
  }
  PrintResult(result);
  return !failure;
}

SubcommandBody Declare(CLI::App& command) {
  // Shared, because CLI11 fills these fields in at parsing, after Declare has returned; the body's
  // copy of the pointer keeps them alive until then.
  const auto options = std::make_shared<Options>();
  command.add_option("file", options->file, "The scenario")->required();
  command.add_option("--output", options->output, "The folder for its pictures");
  command.footer(ListOf<Command>("Commands:") + ListOf<Expectation>("\n\nExpectations:"));
  return [options](uint64_t seed) { return Play(*options, seed); };
}

const Subcommand kScript("script", "Plays a scenario", Declare);

}  // namespace
}  // namespace yard
