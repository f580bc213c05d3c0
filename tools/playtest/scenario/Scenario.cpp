/*
 * Runs a scenario line by line: each is cut into Words, its first word picks the Command, and an
 * exception on the way ends the run and comes back as a ScenarioFailure.
 */
#include "playtest/scenario/Scenario.h"

#include <fstream>

namespace yard {

namespace fs = std::filesystem;

std::optional<ScenarioFailure> PlayScenario(Session& session, const fs::path& file,
                                            const fs::path& output) {
  Playthrough play{session, Hands(session), file.parent_path(), output};
  std::string line;
  int lineNumber = 0;
  try {
    std::ifstream input(file);
    if (!fs::is_regular_file(file) || !input) throw PlaytestFailure("the file cannot be read");
    while (std::getline(input, line)) {
      ++lineNumber;
      Words words(line);
      if (words.IsAtEnd()) continue;
      Command::Named(words.Text())(play, words);
      // A command must use its whole line, so a stray word fails instead of being ignored.
      words.RequireEnd();
    }
    if (session.IsRunning()) session.Quit();
    return std::nullopt;
  } catch (const std::exception& error) {
    return ScenarioFailure{lineNumber, line, error.what()};
  }
}

}  // namespace yard
