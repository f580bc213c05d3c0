#include "battle/weapons/IWeapon.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/ParticleEmitter.h"

namespace yard {

/// Runs its object's particles while the skill of its weapon is ready.
class ReadyTwinkle final : public Component {
  void OnEnable() override {
    // A weapon of several bodies may have its twinkle on another of them.
    for (const Object* above = &GetObject(); above && !weapon; above = above->Parent()) {
      weapon = above->GetInChildren<IWeapon>();
    }
    emitter = &GetObject().Require<ParticleEmitter>();
  }

  void OnFrame() override { emitter->emitting = weapon && weapon->CanAttack(); }

  YARD_FIELDS(ReadyTwinkle, Component)

  Handle<IWeapon> weapon;
  ParticleEmitter* emitter = nullptr;
};

YARD_COMPONENT(ReadyTwinkle)

}  // namespace yard
