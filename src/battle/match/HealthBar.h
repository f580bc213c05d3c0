#pragma once

#include "engine/scene/Object.h"

namespace yard {

class SpriteView;

/// One fighter's health. It floats by their head for a while after each change, and ends the round
/// when it runs out.
class HealthBar final : public Component {
 public:
  static constexpr float kMaxHealth = 100;

  float currentHealth = kMaxHealth;

  void ReduceHealth(float damage);

 private:
  void OnStart() override;
  void OnStep() override;
  void Heal(float amount);
  void Show(bool isShown);
  void FollowHead();

  bool isPlayer = false;
  /// The fill, and the frame behind it.
  Handle<SpriteView> myHealthBar;
  Handle<SpriteView> holderHealthBar;
  /// The share of the way to its place that it covers in a second.
  float speed = 0;
  /// Its place, from the head.
  float offsetX = 0;
  float offsetY = 0;
  YARD_FIELDS(HealthBar, Component, isPlayer, myHealthBar, holderHealthBar, speed, offsetX, offsetY)

  Handle<Object> targetFollower;
  /// Physics steps for which it stays in sight.
  int timeDisappear = 0;
  /// It has run out, and takes no more damage or healing.
  bool isStop = false;
};

}  // namespace yard
