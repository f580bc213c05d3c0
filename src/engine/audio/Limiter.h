#pragma once

#include <span>

namespace yard {

/// Turns a stereo mix down for as long as it would clip, and leaves a quieter one untouched.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  /// `samples` alternate between left and right.
  void Process(std::span<float> samples);

 private:
  float recentPeak = 0;
};

}  // namespace yard
