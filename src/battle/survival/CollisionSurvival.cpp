/*
 * Turns contacts into three effects: bumps into fighters add up to a spell on the ghost layer,
 * weapon blows stun the trunk and may fell the enemy, and touching the player costs health. A
 * felling blow makes the enemy limp, and a delayed Vanish then returns it to the pool and reports
 * the kill. Because enemies are pooled, OnEnable has to undo what the last life left behind.
 */
#include "battle/survival/CollisionSurvival.h"

#include "battle/Sides.h"
#include "battle/fighter/Balance.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "battle/fighter/Foot.h"
#include "battle/fighter/Leg.h"
#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/Extensions.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(CollisionSurvival)

namespace {

constexpr int kStepsPerBump = 20;
constexpr int kUntouchableFrom = 70;

constexpr float kBaseStun = 100;
constexpr float kStunPerSpeed = 3;
constexpr float kSecondsLimp = 1;

template <class T>
void FindUnlessSet(Handle<T>& part, Object& enemy, std::string_view name) {
  if (part) return;
  const Object* found = enemy.Find(name);
  if (!found) throw ContentError("{} has no {}", enemy.name, name);
  part = found->Require<T>();
}

}  // namespace

void CollisionSurvival::OnCreate() {
  Object& enemy = GetObject().Root();
  FindUnlessSet(body, enemy, "Body");
  FindUnlessSet(hip, enemy, "Hip");
  FindUnlessSet(leftLeg, enemy, "Leg_L");
  FindUnlessSet(rightLeg, enemy, "Leg_R");
  FindUnlessSet(leftFoot, enemy, "Foot_L");
  FindUnlessSet(rightFoot, enemy, "Foot_R");
}

void CollisionSurvival::OnEnable() {
  // Vanish gives the enemy back while it is limp, stunned and marked by `isStop`, so all three are
  // reset here.
  SetLimp(false);
  body->stun = hip->stun = 0;
  isStop = false;
}

void CollisionSurvival::OnStep() {
  // The counter rests at -1, so the layer is set just once, on the step that reaches 0.
  if (invincible >= 0 && --invincible == 0) GetObject().SetLayer(layer);
}

void CollisionSurvival::OnContact(const Contact& contact) {
  const Object& other = contact.OtherObject();
  if (layers::kFighters.Contains(other.GetLayer())) {
    invincible += kStepsPerBump;
    // From rest at -1, four bumps in one step make 19, 39, 59 and 79. The last passes 70, and the
    // layer comes back 79 steps later.
    if (invincible >= kUntouchableFrom) GetObject().SetLayer(layers::kGhost);
  }
  TakeBlow(contact);
  if (other.Parent() && other.Parent()->name == "Player") {
    BattleManager::Instance().ReduceHealth(true, damage);
  }
}

void CollisionSurvival::TakeBlow(const Contact& contact) {
  if (contact.OtherObject().tag != tags::kWeapon) return;
  const float speed = contact.relativeVelocity.Length();
  // Slow blows stun too: a speed of 10 adds 3 * 10 + 100 = 130 to both parts.
  for (const Handle<Balance>& trunk : {body, hip}) trunk->stun += kStunPerSpeed * speed + kBaseStun;
  // The order matters: a slow blow returns before `isStop` is touched, so a later fast one can
  // still fell the enemy.
  if (speed <= impactPower || std::exchange(isStop, true)) return;

  // If another of its parts is struck too, that one's call goes with the enemy, uncounted.
  SetLimp(true);
  Extensions::DelayMethod(*this, kSecondsLimp, [this] { Vanish(); });
}

void CollisionSurvival::SetLimp(bool isLimp) {
  // OnCreate does not look for the controller, so the content must set it.
  const std::array<Component*, 7> muscles{&*body,     &*hip,       &*leftLeg,   &*rightLeg,
                                          &*leftFoot, &*rightFoot, &*controller};
  for (Component* muscle : muscles) muscle->SetEnabled(!isLimp);
}

void CollisionSurvival::Vanish() {
  auto& pool = GetWorld().Use<ObjectPool>();
  pool.Spawn(*vanishTemplate, body->GetObject().Position());
  pool.Despawn(GetObject().Root());

  DataSceneManager& match = DataSceneManager::Instance();
  // Counted before the event is posted, so that a listener reads a total that includes this kill.
  match.SetNumberEnemyKill(match.NumberEnemyKill() + 1);
  PostEvent(*this, EventID::EnemySurvivalDead);
}

}  // namespace yard
