/*
 * Grows the shield step by step after each switch-on, and shrinks it when weapons touch it. Hits
 * count only once OnStep has seen the full size.
 */
#include "battle/fighter/ShieldAbility.h"

#include "battle/Sides.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"

namespace yard {

YARD_COMPONENT(ShieldAbility)

void ShieldAbility::OnCreate() { sizeBase = GetObject().LocalScale().x; }

void ShieldAbility::OnEnable() {
  Resize(baseSize);
  isAttacked = false;
  reachMaxSize = false;
}

void ShieldAbility::OnStep() {
  if (size >= sizeMax) {
    reachMaxSize = true;
  } else if (!isAttacked) {
    Resize(size + stepScale);
  }
}

void ShieldAbility::OnContact(const Contact& contact) {
  if (!reachMaxSize || contact.OtherObject().tag != tags::kWeapon) return;
  isAttacked = true;
  // From a size of 4.5, five hits bring it to 0. The first one also stops growth until the shield
  // is next enabled.
  Resize(std::max(size - 1, 0.0f));
}

void ShieldAbility::Resize(float newSize) {
  size = newSize;
  GetObject().SetLocalScale(size);
}

}  // namespace yard
