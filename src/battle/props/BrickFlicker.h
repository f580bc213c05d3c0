#pragma once

#include "engine/render/views/SpriteView.h"

namespace yard {

/// A brick that flashes green at a touch, then fades to dark.
class BrickFlicker final : public Component {
 public:
  void CheckContent() const override;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnContact(const Contact& /*contact*/) override { Glow(1); }
  void Glow(float intensity);

  YARD_FIELDS(BrickFlicker, Component)

  Handle<SpriteView> brick;
  float colorIntensity = 0;
};

}  // namespace yard
