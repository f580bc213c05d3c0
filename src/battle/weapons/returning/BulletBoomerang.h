#pragma once

#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/physics/Contact.h"

namespace yard {

class Template;

/// A thrown weapon that a spring draws back to its owner's hand. It hits once in each throw.
class BulletBoomerang : public Component {
 public:
  /// To the hand, at its last step.
  float distance = 0;
  Handle<Body> myRigid;
  Handle<Collider> colliderBoom;

 protected:
  virtual void Return();

 private:
  void OnStep() override { Return(); }
  void OnTrigger(const Contact& contact) override;

  /// The spring's strength.
  float speedReturn = 0.4f;
  Handle<Object> handLeft;
  Handle<BaseCharacterDirection> baseCharacterDirection;
  const Template* hitBoxTemplate = nullptr;
  YARD_FIELDS(BulletBoomerang, Component, myRigid, colliderBoom, speedReturn, handLeft,
              baseCharacterDirection, hitBoxTemplate)
};

}  // namespace yard
