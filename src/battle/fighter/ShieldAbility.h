#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// The shield bubble: it grows to its full size, and then each weapon that hits it wears it down.
class ShieldAbility final : public Component {
 public:
  float Size() const { return size; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { baseSize = sizeBase; }
  void OnStep() override;
  void OnContact(const Contact& contact) override;
  void Resize(float newSize);

  float sizeMax = 0;
  /// Growth in one step.
  float stepScale = 0;
  YARD_FIELDS(ShieldAbility, Component, sizeMax, stepScale)

  /// The template's scale.
  float sizeBase = 0;
  /// What it grows from: nothing the first time, `sizeBase` after that.
  float baseSize = 0;
  float size = 0;
  bool isAttacked = false;
  bool reachMaxSize = false;
};

}  // namespace yard
