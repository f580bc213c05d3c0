#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/fight/Arena.h"

namespace yard {

/// One measured figure of one round, as a fight's record keeps it. `side` is "left", "right", or
/// "round" for what belongs to both.
struct Figure {
  int round = 0;
  std::string side;
  std::string name;
  std::string value;

  bool operator==(const Figure&) const = default;
};

/// What a fight is: its settings, and the weapons of each round by name.
struct FightPlan {
  ArenaSetup setup;
  /// Of the left side and the right, round by round. In survival the right is ignored.
  std::vector<std::pair<std::string, std::string>> rounds;
  /// A round still going after this long is stopped, and counts as nobody's.
  double longestRound = 40;
};

/// A fight file: lines of settings and comments, then the figures of its last recording, one a
/// line, as `ROUND SIDE NAME VALUE`.
struct FightFile {
  FightPlan plan;
  /// The lines before the figures, kept as they are when the fight is recorded again.
  std::vector<std::string> heading;
  std::vector<Figure> figures;
};

/// Throws a PlaytestFailure that names the line that cannot be read.
FightFile ReadFightFile(const std::filesystem::path& file);
void WriteFightFile(const std::filesystem::path& file, const FightFile& fight);

/// A line for each figure that moved, came or went: round, side, figure, recorded, now, and by how
/// much for a number. None when the two agree.
std::vector<std::string> CompareFigures(const std::vector<Figure>& recorded,
                                        const std::vector<Figure>& now);

}  // namespace yard
