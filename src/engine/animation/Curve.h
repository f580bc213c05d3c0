#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Color.h"

namespace yard {

class Json;
struct ReadContext;

/// When a key falls, and how the value gets there. Written 0.3, "0.3" or "0.3 OutBack".
struct Beat {
  float time = 0;
  std::optional<Ease> ease;
};

/// What the curves of one animation have in common.
struct Timing {
  /// May be left out where there are beats.
  float seconds = 0;
  Ease ease = Ease::InOutSine;
  /// The times of the curves that are plain lists. Without any, those are spread evenly.
  std::vector<Beat> beats;

  float Length() const { return seconds > 0 || beats.empty() ? seconds : beats.back().time; }
};
BOOST_DESCRIBE_STRUCT(Timing, (), (seconds, ease, beats))

/// A value over time, written as one value, a list [1, 1.2, 1], or by beat {"0": 0, "0.3 OutBack":
/// 1}. It holds still before its first key and after its last. T is float or Color.
template <class T>
struct Curve {
  std::vector<T> values;
  std::vector<Beat> beats;

  bool IsKeyed() const { return !values.empty(); }
  /// Only for a curve that is keyed.
  T At(float time, const Timing& timing) const;
  /// The value of the last key that has been reached.
  T HeldAt(float time, const Timing& timing) const;
  /// Throws when the keys do not fit the timing.
  void Check(const Timing& timing) const;

 private:
  Beat BeatOf(size_t key, const Timing& timing) const;
  size_t KeyAt(float time, const Timing& timing) const;
};

void Read(Json json, ReadContext& context, Beat& field);
void Read(Json json, ReadContext& context, Curve<float>& field);
void Read(Json json, ReadContext& context, Curve<Color>& field);

}  // namespace yard
