/*
 * Works out an ad piece's offset, rotation, size and opacity from its tracks at drawing time.
 */
#include "services/ads/AdMotion.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(AdMotion)

void AdMotion::Restyle(Brush& brush) const {
  const double age = Time().realNow - startedAt;
  const auto time = static_cast<float>(period > 0 ? std::fmod(age, period) : age);
  const float size = ValueOf(scale, time, 1);
  brush.at = brush.at * Affine::From({ValueOf(x, time, 0), ValueOf(y, time, 0)},
                                     ValueOf(rotation, time, 0), {size, size});
  brush.paint = brush.Tinted(kWhite.WithAlpha(Clamp01(ValueOf(alpha, time, 1))));
}

// Before its first key and after its last, a track holds that key's value. With keys (1, 10) and
// (3, 20), time 2 is halfway and gives 15 under the default ease. As next is strictly later than
// time, the divisor is above zero.
float AdMotion::ValueOf(const Track& track, float time, float unkeyed) const {
  if (track.empty()) return unkeyed;
  const auto next = std::find_if(track.begin(), track.end(), [&](Vec2 k) { return k.x > time; });
  if (next == track.begin()) return next->y;
  const Vec2 last = *std::prev(next);
  if (next == track.end()) return last.y;
  return Lerp(last.y, next->y, ApplyEase(ease, (time - last.x) / (next->x - last.x)));
}

}  // namespace yard
