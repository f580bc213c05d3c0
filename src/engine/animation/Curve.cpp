/*
 * Reads animation curves from JSON and samples them at a time. A key's time comes from the curve's
 * own beats, else from the shared timing's, else from an even spread over its seconds. `Check`
 * belongs before sampling, because `At` and `HeldAt` rely on matching counts and ascending times
 * without testing them.
 */
#include "engine/animation/Curve.h"

#include <charconv>

#include "engine/content/Fields.h"

namespace yard {
namespace {

Beat ParseBeat(std::string_view text) {
  Beat beat;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, beat.time);
  const std::string_view rest(parsed.ptr, end);
  if (rest.starts_with(' ')) beat.ease = EnumFromName<Ease>(rest.substr(1));
  // Whatever follows the number must have yielded an ease: "0.3s" leaves "s", which does not start
  // with a space, and is refused.
  if (parsed.ec != std::errc{} || (!rest.empty() && !beat.ease)) {
    throw ContentError("\"{}\" is not a time with an optional ease", text);
  }
  return beat;
}

bool IsEarlier(const Beat& a, const Beat& b) { return a.time < b.time; }

template <class T>
void ReadCurve(Json json, ReadContext& context, Curve<T>& curve) {
  // Starts afresh, so reading into a used curve does not append to its old keys.
  curve = {};
  if (json.IsArray()) return Read(json, context, curve.values);
  if (!json.IsObject()) return Read(json, context, curve.values.emplace_back());
  ReadMembers(json, [&](const std::string& key, Json value) {
    // Each member adds one beat and one value, which keeps the two lists equally long.
    curve.beats.push_back(ParseBeat(key));
    Read(value, context, curve.values.emplace_back());
    return true;
  });
}

}  // namespace

template <class T>
Beat Curve<T>::BeatOf(size_t key, const Timing& timing) const {
  if (!beats.empty()) return beats[key];
  if (!timing.beats.empty()) return timing.beats.at(key);
  // Three values over 0.6 seconds fall at 0, 0.3 and 0.6. A single value would divide by zero, but
  // callers ask for a beat only when there is a second key.
  return {timing.seconds * (static_cast<float>(key) / static_cast<float>(values.size() - 1)), {}};
}

// The last key whose time has come, or key 0 before the first. Of keys that share a time, the
// later one wins, which makes a jump.
template <class T>
size_t Curve<T>::KeyAt(float time, const Timing& timing) const {
  size_t key = 0;
  while (key + 1 < values.size() && BeatOf(key + 1, timing).time <= time) ++key;
  return key;
}

template <class T>
T Curve<T>::At(float time, const Timing& timing) const {
  const size_t key = KeyAt(time, timing);
  if (key + 1 == values.size()) return values.back();
  const float start = BeatOf(key, timing).time;
  const Beat next = BeatOf(key + 1, timing);
  // Before the first key this is negative, and `ApplyEase` turns it into 0, which holds the first
  // value.
  const float t = (time - start) / (next.time - start);
  // The ease belongs to the beat being approached: "0.3 OutBack" shapes the way to 0.3. One on the
  // first beat has no effect.
  return Lerp(values[key], values[key + 1], ApplyEase(next.ease.value_or(timing.ease), t));
}

template <class T>
T Curve<T>::HeldAt(float time, const Timing& timing) const {
  return values[KeyAt(time, timing)];
}

template <class T>
void Curve<T>::Check(const Timing& timing) const {
  // A lone value is constant and needs no timing.
  if (values.size() < 2) return;
  const std::vector<Beat>& given = beats.empty() ? timing.beats : beats;
  if (timing.Length() <= 0) throw ContentError("there are keys but no \"seconds\"");
  if (given.empty()) return;
  if (given.size() != values.size()) {
    throw ContentError("{} values for {} beats", values.size(), given.size());
  }
  if (!std::is_sorted(given.begin(), given.end(), IsEarlier)) {
    throw ContentError("the keys are out of order");
  }
  // Looking at the last beat is enough once the order has been checked.
  if (given.back().time > timing.Length()) throw ContentError("a key comes after the end");
}

// The member templates are defined only in this file, so another T would need its own line here to
// link.
template struct Curve<float>;
template struct Curve<Color>;

void Read(Json json, ReadContext& /*context*/, Beat& field) {
  field = json.IsText() ? ParseBeat(json.AsText()) : Beat{static_cast<float>(json.AsNumber()), {}};
}

void Read(Json json, ReadContext& context, Curve<float>& field) { ReadCurve(json, context, field); }
void Read(Json json, ReadContext& context, Curve<Color>& field) { ReadCurve(json, context, field); }

}  // namespace yard
