#include "battle/weapons/melee/ChargedWeapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Dashes along the aim, dragging its owner behind it.
class Sword final : public ChargedWeapon {
 public:
  Sword()
      : ChargedWeapon({.sound = SoundName::PowerSword, .drain = 0.1f, .legsFollowFrom = -3.1f}) {}

 private:
  void Perform() override { Shove(speed); }

  /// Of a dash at half a push of the stick.
  float speed = 0;
  YARD_FIELDS(Sword, ChargedWeapon, speed)
};

YARD_COMPONENT(Sword)

}  // namespace yard
