/*
 * Turns the contacts of a hit box into damage, pushes, effects and sounds. Solid contacts and
 * triggers both end in Hit, which takes health through Hurt and then, if the push counter allows,
 * picks Clash for a weapon or Punch for a body part by the struck object's tag. Both of these call
 * ShowHit for each point. The two counters fall by one each physics step and hold back repeated
 * hits while a contact lasts.
 */
#include "battle/damage/CharacterDamageController.h"

#include "battle/Sides.h"
#include "battle/damage/ExplosionActiveKnockBack.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "battle/match/BattleManager.h"
#include "core/sound/AudioClipManager.h"
#include "data/tables/ConfigWeaponStats.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(CharacterDamageController)

namespace {

constexpr int kStepsBetweenPushes = 10;
constexpr int kStepsBetweenWounds = 5;

/// A hit's strength grows with the hit box's speed, up to a limit for each kind of hit.
constexpr float kStrengthPerSpeed = 10;
constexpr float kStrongestHit = 200;
constexpr float kStrongestClash = 80;
constexpr float kStrongestPunch = 40;
constexpr float kClashBonus = 30;
constexpr float kClashStun = 0.5f;
constexpr float kClashPush = 2;
constexpr float kWeakPointPush = 1.5f;

constexpr std::array kClashSounds{SoundName::HitSword1, SoundName::HitSword2, SoundName::HitSword3};
constexpr std::array kPunchSounds{SoundName::Punch1, SoundName::Punch2, SoundName::Punch3};

// A hit of 12 takes 10 from a head, 8 from a weak point and 6 from other parts. Anything else,
// weapons included, gives 0, which OnTrigger also uses to tell whether a body part was struck.
float DamageTo(const Object& struck, float damage) {
  if (struck.tag == tags::kHead) return damage / 1.2f;
  if (struck.tag == tags::kWeakPoint) return damage / 1.5f;
  if (struck.tag == tags::kParts) return damage / 2;
  return 0;
}

}  // namespace

void CharacterDamageController::SetStats(const WeaponStats& weaponStats) {
  damage = weaponStats.damage;
  forceWeapon = weaponStats.forceWeapon;
  forceHead = weaponStats.forceHead;
  forceParts = weaponStats.forceParts;
  forceWeakPoint = weaponStats.forceWeakPoint;
}

void CharacterDamageController::SetKnockBack(float force, float radius) {
  isModifyStats = true;
  forceKnockBack = force;
  radiusKnockBack = radius;
}

// ShowHit dereferences the template without a test, so content that lacks one has to be refused
// here.
void CharacterDamageController::CheckContent() const {
  if (!hitImpactTemplate) throw ContentError("hitImpactTemplate: is not set");
}

// Resets both counters, so that an object taken from the pool again can strike at once, whatever
// its last use left in them.
void CharacterDamageController::OnEnable() {
  rigid = GetObject().GetInParents<Body>();
  TimeReCollision = -1;
  timeCollision = -1;
}

// The counters run on below 0, and a hit is allowed only there. A push counter set to 10 therefore
// needs 11 steps to reach -1.
void CharacterDamageController::OnStep() {
  --TimeReCollision;
  --timeCollision;
}

void CharacterDamageController::OnTrigger(const Contact& contact) {
  // Only its own trigger is a hit box, and only a fighter sets it off.
  if (!contact.own.isTrigger || &contact.own.GetObject() != &GetObject()) return;
  // A trigger that meets a weapon does nothing, as DamageTo gives 0 for it. The one-point array is
  // a temporary that lives until Hit returns, so Hit must not keep the span.
  if (DamageTo(contact.OtherObject(), 1) > 0) Hit(contact, std::array{contact.other.Center()});
}

void CharacterDamageController::Hit(const Contact& contact, std::span<const Vec2> points) {
  const Object& struck = contact.OtherObject();
  // Without a body the speed counts as 0. A punch then pushes with no force, while a clash still
  // has its bonus.
  const float speed = rigid ? rigid->Velocity().Length() : 0;
  // Damage has its own counter and is dealt before the push counter can end the method.
  if (timeCollision < 0) Hurt(struck);
  if (TimeReCollision >= 0) return;

  const float strength = std::min(kStrengthPerSpeed * speed, kStrongestHit);
  Body* body = contact.other.GetBody();
  if (struck.tag == tags::kWeapon) {
    Clash(body, points, strength);
  } else if (struck.tag == tags::kWeakPoint) {
    Punch(body, points, strength, forceWeakPoint * kWeakPointPush);
  } else if (struck.tag == tags::kParts) {
    Punch(body, points, strength, forceParts);
  } else if (struck.tag == tags::kHead) {
    Punch(body, points, strength, forceHead);
  }
  TimeReCollision = kStepsBetweenPushes;
  timeCollision = kStepsBetweenWounds;
}

void CharacterDamageController::Hurt(const Object& struck) {
  const float finalDamage = DamageTo(struck, damage);
  if (finalDamage <= 0) return;
  const Object& attacker =
      baseCharacterDirection ? baseCharacterDirection->GetObject() : GetObject();
  // The flag is false for an attacker on the player's attack layer and true for any other. The
  // owner's layer is used when there is an owner.
  BattleManager::Instance().ReduceHealth(attacker.GetLayer() != layers::kPlayerAttack, finalDamage);
}

void CharacterDamageController::Clash(Body* struck, std::span<const Vec2> points, float strength) {
  for (const Vec2 point : points) {
    // The stun is taken before the bonus and the cap. At speed 20 the strength is 200: the stun is
    // 100, and the push then uses min(230, 80) = 80. A further point starts from that 80 and
    // overwrites the stun with 40.
    if (baseCharacterDirection) baseCharacterDirection->handStun = strength * kClashStun;
    strength = std::min(strength + kClashBonus, kStrongestClash);
    const Vec2 away = (point - GetObject().Position()).Normalized();
    if (struck) struck->AddForce(away * (strength * forceWeapon * kClashPush));
    ShowHit(point);
    AudioClipManager::Instance().PlaySound(GetRandom().Pick(kClashSounds));
  }
}

void CharacterDamageController::Punch(Body* struck, std::span<const Vec2> points, float strength,
                                      float force) {
  for (const Vec2 point : points) {
    // Not normalised: the tip of a weapon pushes harder than its grip.
    const Vec2 lever = point - GetObject().Position();
    // The cap is reached at speed 4, since 10 * 4 = 40. A point 1.5 from the hit box's position is
    // pushed three times as hard as one at 0.5.
    if (struck) struck->AddForce(lever * (std::min(strength, kStrongestPunch) * force));
    ShowHit(point);
    AudioClipManager::Instance().PlaySound(GetRandom().Pick(kPunchSounds));
  }
}

void CharacterDamageController::ShowHit(Vec2 point) {
  auto& pool = GetWorld().Use<ObjectPool>();
  // The effect's own values are replaced only if SetKnockBack was called or the content sets
  // isModifyStats, and only on effects that have a knock-back.
  pool.Spawn(*hitImpactTemplate, point, 0, [this](Object& effect) {
    auto* knockBack = effect.Get<ExplosionActiveKnockBack>();
    if (isModifyStats && knockBack) knockBack->ModifyStats(forceKnockBack, radiusKnockBack);
  });
  if (!isWeapon) pool.Despawn(GetObject());
}

}  // namespace yard
