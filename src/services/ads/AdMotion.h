#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/ui/UiElement.h"

namespace yard {

/// Moves a piece of an ad through keyed values, in real time from the moment it appears. Only the
/// drawing moves, children and all: the values are on top of the object's own pose.
class AdMotion : public UiElement {
 public:
  /// Pairs of seconds and value, in order of time.
  using Track = std::vector<Vec2>;

  /// Seconds after which it begins again; 0 for never.
  float period = 0;
  Ease ease = Ease::InOutSine;
  Track x;
  Track y;
  Track rotation;
  Track scale;
  Track alpha;
  YARD_FIELDS(AdMotion, UiElement, period, ease, x, y, rotation, scale, alpha)

  void Restyle(Brush& brush) const override;

 private:
  void OnEnable() override { startedAt = Time().realNow; }
  float ValueOf(const Track& track, float time, float unkeyed) const;

  double startedAt = 0;
};

}  // namespace yard
