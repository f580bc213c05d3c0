#pragma once

#include <string>

#include "engine/base/Random.h"

namespace yard {

/// Spoils JSON or comma-separated texts, in ways that often leave them just readable.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : dice(seed) {}

  /// The text after a few random changes.
  std::string Mutate(std::string text);

 private:
  void Change(std::string& text);
  size_t Below(size_t limit) { return dice.Next() % limit; }

  Random dice;
};

}  // namespace yard
