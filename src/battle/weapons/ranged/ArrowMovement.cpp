#include "battle/Countdown.h"
#include "battle/damage/Spawning.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Body.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

/// Turns an arrow along its flight until it touches something, and ends it soon after.
class ArrowMovement final : public Component {
  static constexpr int kAfterContact = 8;

  void OnEnable() override {
    HasTouch = false;
    TimeDestroy = 0;
  }

  void OnDisable() override { myRigid->SetRotationFrozen(false); }

  void OnStep() override {
    if (CountDown(TimeDestroy)) {
      GetWorld().Use<ObjectPool>().Despawn(GetObject());
      BurstFrom(GetObject(), explosionTemplate);
    }
    if (!HasTouch) GetObject().SetRotation(myRigid->Velocity().Angle() - angleRot);
  }

  void OnContact(const Contact& /*contact*/) override {
    if (std::exchange(HasTouch, true)) return;
    TimeDestroy = kAfterContact;
    myRigid->SetRotationFrozen(true);
  }

  Handle<Body> myRigid;
  /// The way that it points when it is not turned, in degrees.
  float angleRot = 0;
  const Template* explosionTemplate = nullptr;
  YARD_FIELDS(ArrowMovement, Component, myRigid, angleRot, explosionTemplate)

  bool HasTouch = false;
  int TimeDestroy = 0;
};

YARD_COMPONENT(ArrowMovement)

}  // namespace yard
