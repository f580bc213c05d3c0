#pragma once

#include <cstdlib>
#include <string>

namespace yard {

/// How often an endurance test repeats itself: `usually`, or as $YARD_REPEATS says for a long run.
inline int Repeats(int usually) {
  const char* asked = std::getenv("YARD_REPEATS");
  return asked ? std::stoi(asked) : usually;
}

}  // namespace yard
