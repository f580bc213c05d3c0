#include "battle/weapons/IWeapon.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/ParticleEmitter.h"

namespace yard {

/// Runs its object's particles while the skill of the weapon above it is ready.
class ReadyTwinkle final : public Component {
  void OnEnable() override {
    weapon = GetObject().GetInParents<IWeapon>();
    emitter = &GetObject().Require<ParticleEmitter>();
  }

  void OnFrame() override { emitter->emitting = weapon && weapon->CanAttack(); }

  YARD_FIELDS(ReadyTwinkle, Component)

  Handle<IWeapon> weapon;
  ParticleEmitter* emitter = nullptr;
};

YARD_COMPONENT(ReadyTwinkle)

}  // namespace yard
