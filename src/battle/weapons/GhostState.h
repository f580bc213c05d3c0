#pragma once

#include "engine/scene/Object.h"

namespace yard {

class SpriteView;

/// Makes a fighter untouchable for a while: every object under it that has a sprite fades and moves
/// to the ghost layer, until each is given back the look and the layer that it had.
class GhostState {
 public:
  static constexpr float kSeeThrough = 0.35f;

  /// Objects tagged `sparedTag` stay as they are.
  void Enter(Object& fighter, float alpha = kSeeThrough, std::string_view sparedTag = {});
  /// Does nothing when the fighter is not a ghost.
  void Leave();

 private:
  struct Taken {
    Handle<SpriteView> view;
    float alpha;
    Layer layer;
  };

  std::vector<Taken> taken;
};

}  // namespace yard
