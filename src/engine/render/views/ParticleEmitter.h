#pragma once

#include "engine/render/Particles.h"
#include "engine/render/views/Drawable.h"

namespace yard {

/// Particles in the scene. They start afresh whenever it is enabled.
class ParticleEmitter : public Drawable, public ParticleStyle {
 public:
  bool emitting = true;  ///< While off, those alive go on and no more are born.

  void Restart() { particles.Restart(Sequence()); }
  size_t Count() const { return particles.Count(); }
  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  Particles particles;

  BOOST_DESCRIBE_CLASS(ParticleEmitter, (Drawable, ParticleStyle), (emitting), (), ())
};

}  // namespace yard
