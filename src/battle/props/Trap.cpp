/*
 * Touching a fighter's layer or a weapon's tag lights a short fuse, which OnStep counts before it
 * swaps the object for a pooled explosion. OnDisable clears both fields, so a mine that is enabled
 * again starts unlit.
 */
#include "battle/props/Trap.h"

#include "battle/Sides.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(Trap)

namespace {

constexpr int kFuseSteps = 2;

}  // namespace

void Trap::CheckContent() const {
  if (!explosionTemplate) throw ContentError("explosionTemplate: is not set");
}

void Trap::OnDisable() {
  state = false;
  timeDestroy = 0;
}

void Trap::OnStep() {
  // With a fuse of 2, the counts 1 and 2 return here and the third step goes off.
  if (!state || ++timeDestroy <= kFuseSteps) return;
  GetObject().SetActive(false);
  GetWorld().Use<ObjectPool>().Spawn(*explosionTemplate, GetObject().Position());
}

void Trap::OnContact(const Contact& contact) {
  const Object& other = contact.OtherObject();
  if (!layers::kFighters.Contains(other.GetLayer()) && other.tag != tags::kWeapon) return;
  AudioClipManager::Instance().PlaySound(SoundName::BombExplosion);
  state = true;
}

}  // namespace yard
