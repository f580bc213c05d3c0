#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Recipe.h"

namespace yard {

/// One note of a song. Times are in beats.
struct Note {
  double start = 0;
  double length = 0;
  /// 1 for a drum hit, whose layers give their own pitch.
  float hertz = 1;
  float gain = 1;
};

/// A song written out in full.
struct Score {
  double beats = 0;
  std::map<std::string, std::vector<Note>> notesByInstrument;
};

/// Throws, naming the field, on a bad note or an unknown name.
Score Arrange(const Song& song);

}  // namespace yard
