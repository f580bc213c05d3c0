/*
 * Advances its particles in the late frame and draws them, passing itself as their style.
 */
#include "engine/render/views/ParticleEmitter.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(ParticleEmitter)

void ParticleEmitter::OnEnable() {
  // The base call enters it in the Stage; without it Draw is not reached.
  Drawable::OnEnable();
  Restart();
}

void ParticleEmitter::OnLateFrame() {
  particles.Advance(*this, GetObject().DrawMatrix(), Time().frameTime, emitting);
}

void ParticleEmitter::Draw(Painter& painter) const {
  particles.Draw(painter, *this, GetObject().DrawMatrix(), 1 / kSvgUnitsPerArenaUnit);
}

}  // namespace yard
