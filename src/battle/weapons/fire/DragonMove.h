#pragma once

#include "engine/scene/Object.h"

namespace yard {

class BaseCharacterDirection;
class SpriteView;
class Template;

/// The katana's dragon. It winds along to the left or the right with a hit box in its jaws.
class DragonMove final : public Component {
 public:
  // Set before it is switched on.
  Handle<BaseCharacterDirection> baseCharacterDirection;
  float damage = 0;
  /// Only the sign of x counts.
  Vec2 direction;
  /// The height about which it winds.
  float yPos = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

  bool IsFlip() const { return direction.x < 0; }
  /// Where the head was this many steps after its launch.
  Vec2 PathAt(int step) const;
  void PutOnPath(Object& part, int step) const;

  float speed = 0;
  /// Of the wave: radians a second, and its height.
  float speedUpDown = 1;
  float distanceUpDown = 1;
  const Template* hitboxDamage = nullptr;
  Handle<SpriteView> dragonSprite;
  /// From the neck to the tail. Each follows `stepsPerCoil` behind the one before it.
  std::vector<Handle<SpriteView>> coils;
  int stepsPerCoil = 0;
  YARD_FIELDS(DragonMove, Component, speed, speedUpDown, distanceUpDown, hitboxDamage, dragonSprite,
              coils, stepsPerCoil)

  Handle<Object> hitBox;
  float launchX = 0;
  int age = 0;
};

}  // namespace yard
