#pragma once

#include "engine/scene/Object.h"

namespace yard {

class BaseCharacterDirection;
class SkeletonView;
class Template;

enum class AnimationPet { None, Idle, Run };

/// A pet: it idles near its owner's head, and after a pause hurries to catch up.
class PetController final : public Component {
 public:
  /// The `id` that a pet's template gives it.
  static int IdOf(const Template& pet);

  /// Starts beside `head`.
  void Follow(Object& head, BaseCharacterDirection& owner);
  void SetAnimation(AnimationPet anim);

 private:
  void OnStart() override { SetAnimation(AnimationPet::Idle); }
  void OnFrame() override;

  int id = 0;
  /// Its place, from the head. The x is always on the side that the owner is leaving.
  Vec2 offset;
  float speed = 0;
  /// Seconds that it waits before it follows.
  float delayMove = 2;
  Handle<SkeletonView> skeletonAnimation;
  YARD_FIELDS(PetController, Component, id, offset, speed, delayMove, skeletonAnimation)

  Handle<Object> target;
  Handle<BaseCharacterDirection> playerDirection;
  AnimationPet currentAnimation = AnimationPet::None;
  float countDelay = 0;
  bool facingRight = true;
};

}  // namespace yard
