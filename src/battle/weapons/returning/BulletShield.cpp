#include "battle/weapons/returning/BulletBoomerang.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// The thrown shield, which also turns as it flies.
class BulletShield final : public BulletBoomerang {
  YARD_FIELDS(BulletShield, BulletBoomerang)

 private:
  void Return() override {
    constexpr float kQuarterTurn = 90;
    BulletBoomerang::Return();
    Object& object = GetObject();
    object.SetRotation((object.Right() - object.Position()).Angle() + kQuarterTurn);
  }
};

YARD_COMPONENT(BulletShield)

}  // namespace yard
