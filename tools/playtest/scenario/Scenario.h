#pragma once

#include <filesystem>
#include <optional>

#include "playtest/harness/Hands.h"
#include "playtest/harness/Registered.h"
#include "playtest/scenario/Words.h"

namespace yard {

/// What the commands of one scenario work with.
struct Playthrough {
  Session& session;
  Hands hands;
  /// Files that the scenario reads are relative to its own folder, and pictures to `output`.
  std::filesystem::path folder;
  std::filesystem::path output;
};

/// What an expectation found.
struct Finding {
  bool holds = false;
  /// How things are, for the message when that is not as wanted.
  std::string actual;
};

/// The first word of a line.
using Command = Registered<void(Playthrough&, Words&)>;
/// The word after `expect` or `wait until`. It must not run frames.
using Expectation = Registered<Finding(Playthrough&, Words&)>;

/// The line at which a scenario stopped.
struct ScenarioFailure {
  int lineNumber = 0;
  std::string line;
  std::string reason;
};

/// Plays a file of commands, and quits the game after the last. Nothing when all went well.
std::optional<ScenarioFailure> PlayScenario(Session& session, const std::filesystem::path& file,
                                            const std::filesystem::path& output);

}  // namespace yard
