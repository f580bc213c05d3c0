#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace yard {

/// A seeded stream of random numbers, the same with every compiler and standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  uint64_t Next();

  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  /// In [min, max].
  float Range(float min, float max);
  /// In [0, 1].
  float Value();
  bool Coin() { return Range(0, 2) == 1; }

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list.at(static_cast<size_t>(Range(0, static_cast<int>(std::size(list)))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[Range(0, last + 1)]);
    }
  }

 private:
  uint64_t state;
};

}  // namespace yard
