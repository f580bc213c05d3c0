#pragma once

#include "engine/physics/Contact.h"

namespace yard {

/// A shot that leaves what it hits stiff for a while: no body of it can turn. Pooled before that
/// time is up, it lets go at once.
class FreezingShot : public Component {
 protected:
  void OnDisable() override;

  /// Freezes every body under the parent of what was struck, or holds it for the full time again.
  void Freeze(Object& struck);
  bool IsFreezing() const { return !frozen.empty(); }

 private:
  struct Frozen {
    Handle<Body> body;
    int count = 0;
  };

  void OnStep() final;
  void OnFrame() final;

  /// Crackles on what was struck last, for as long as anything is frozen.
  Handle<Object> sparks;
  YARD_FIELDS(FreezingShot, Component, sparks)

  std::vector<Frozen> frozen;
  Handle<Object> victim;
};

}  // namespace yard
