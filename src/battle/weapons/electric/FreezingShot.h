#pragma once

#include "engine/physics/Contact.h"

namespace yard {

/// A shot that leaves what it hits stiff for a while: no body of it can turn. The stiffness is the
/// struck side's to keep (see Stiffness), so it lasts its full time even when the shot is gone
/// first.
class FreezingShot : public Component {
 protected:
  void OnEnable() override { count = 0; }
  void OnDisable() override { count = 0; }

  /// Freezes every body under the parent of what was struck, or holds it for the full time again.
  void Freeze(Object& struck);
  /// Whether what it struck last is still stiff from that.
  bool IsFreezing() const { return count > 0; }

 private:
  void OnStep() final;
  void OnFrame() final;

  /// Crackles on what was struck last, for as long as it is frozen and the shot is there.
  Handle<Object> sparks;
  YARD_FIELDS(FreezingShot, Component, sparks)

  /// Steps until the last freeze ends.
  int count = 0;
  Handle<Object> victim;
};

}  // namespace yard
