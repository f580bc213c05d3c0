#pragma once

#include "engine/input/Input.h"

namespace yard {

/// Which clusters of four keys push a stick.
struct StickKeys {
  bool wasd = false;
  bool arrows = false;
};

/// Four keys, or a pad's stick, standing in for a thumb. Of two opposed keys the later wins.
/// Fingers never leave two keys, or trade one for another, at the same instant, and a stick flicked
/// across passes its middle, so a release only counts after a grace.
class KeyStick {
 public:
  static constexpr float kGraceSeconds = 0.09f;

  /// What the keys say at this instant: -1, 0 or 1 on each axis.
  static Vec2 Read(const Input& input, StickKeys keys);

  void Update(Vec2 pushed, float seconds);
  /// No longer than 1: keys push all the way.
  Vec2 Direction() const { return MoveTowards({}, held, 1); }

 private:
  Vec2 held;
  Vec2 lastPushed;
  float unchangedFor = 0;
};

}  // namespace yard
