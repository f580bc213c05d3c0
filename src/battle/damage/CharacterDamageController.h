#pragma once

#include "engine/physics/Contact.h"

namespace yard {

class BaseCharacterDirection;
class Template;
struct WeaponStats;

/// The hit box of a weapon, a projectile or a blast: it hurts and pushes what it touches. A solid
/// one strikes at its contact points, and a trigger at the middle of what it overlaps.
class CharacterDamageController final : public Component {
 public:
  /// The owner. Without one, the hit box's own layer decides which side it hurts.
  Handle<BaseCharacterDirection> baseCharacterDirection;
  float damage = 0;
  /// How hard it pushes each kind of thing.
  float forceWeapon = 0;
  float forceHead = 0;
  float forceParts = 0;
  float forceWeakPoint = 0;

  void SetStats(const WeaponStats& weaponStats);
  /// Gives its hit effects this knock-back in place of their own.
  void SetKnockBack(float force, float radius);

  void CheckContent() const override;

 private:
  void OnEnable() override;
  void OnStep() override;
  void OnContact(const Contact& contact) override { Hit(contact, contact.points); }
  void OnTrigger(const Contact& contact) override;

  void Hit(const Contact& contact, std::span<const Vec2> points);
  void Hurt(const Object& struck);
  void Clash(Body* struck, std::span<const Vec2> points, float strength);
  void Punch(Body* struck, std::span<const Vec2> points, float strength, float force);
  void ShowHit(Vec2 point);

  const Template* hitImpactTemplate = nullptr;
  /// Off for a projectile, which goes back to its pool at its first hit.
  bool isWeapon = true;
  bool isModifyStats = false;
  float forceKnockBack = 0;
  float radiusKnockBack = 0;
  YARD_FIELDS(CharacterDamageController, Component, baseCharacterDirection, damage, forceWeapon,
              forceHead, forceParts, forceWeakPoint, hitImpactTemplate, isWeapon, isModifyStats,
              forceKnockBack, radiusKnockBack)

  Handle<Body> rigid;
  /// Step counters. It pushes, and it hurts, only while the one for that is below 0.
  int TimeReCollision = -1;
  int timeCollision = -1;
};

}  // namespace yard
