#pragma once

#include "engine/render/Particles.h"
#include "engine/ui/graphics/Graphic.h"

namespace yard {

/// Particles in the interface, from its object's origin. They run in real time, and start afresh
/// whenever it is enabled.
class UiParticles : public Graphic, public ParticleStyle {
 public:
  bool emitting = true;  ///< While off, those alive go on and no more are born.

  UiParticles() { worldSpace = false; }

  void Restart() { particles.Restart(Sequence()); }
  void Draw(const Brush& brush) const override;

 private:
  void OnEnable() override { Restart(); }
  void OnLateFrame() override;

  Particles particles;

  BOOST_DESCRIBE_CLASS(UiParticles, (Graphic, ParticleStyle), (emitting), (), ())
};

}  // namespace yard
