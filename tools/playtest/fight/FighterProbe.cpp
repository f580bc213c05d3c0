/*
 * Finds the parts, the weapon and the health bar of one fighter through the BattleManager. The
 * constructor keeps handles to the fighter's root and health bar, so a probe belongs to the round
 * it was made in and must be made again after a reload. Parts are looked up by path from the root,
 * and a missing one throws a PlaytestFailure.
 */
#include "playtest/fight/FighterProbe.h"

#include "battle/match/BattleManager.h"
#include "engine/physics/Hinge.h"
#include "playtest/harness/Session.h"

namespace yard {

FighterProbe::FighterProbe(bool isLeft) {
  const BattleManager* battle = BattleManager::TryInstance();
  if (!battle) throw PlaytestFailure("no round is running");
  root = (isLeft ? battle->hipPlayer : battle->hipEnemy)->Root();
  health = isLeft ? battle->healthPlayer : battle->healthEnemy;
}

Object& FighterProbe::Part(std::string_view path) const {
  Object* part = root->Find(path);
  if (!part) throw PlaytestFailure("a fighter has no {}", path);
  return *part;
}

BaseCharacterDirection& FighterProbe::Controller() const {
  return Part("Controller").Require<BaseCharacterDirection>();
}

Object& FighterProbe::CarriedWeapon() const {
  for (Object* object : Part("Weapons").Children()) {
    if (object->IsSwitchedOn() && object->GetInChildren<Weapon>()) return *object;
  }
  throw PlaytestFailure("{} holds no weapon", root->name);
}

// CarriedWeapon returns only an object in which a Weapon was found, so the pointer here is not
// null.
Weapon& FighterProbe::HeldWeapon() const { return *CarriedWeapon().GetInChildren<Weapon>(); }

float FighterProbe::JointGap() const {
  float widest = 0;
  const auto measure = [&](const Object& object) {
    const auto* hinge = object.Get<Hinge>();
    if (hinge && hinge->IsRunning()) widest = std::max(widest, hinge->Gap());
  };
  // Of the fighter itself only the root's direct children are measured, but an active weapon is
  // searched through its whole tree.
  for (const Object* part : root->Children()) measure(*part);
  for (Object* weapon : Part("Weapons").Children()) {
    if (weapon->IsActive()) weapon->ForEachInTree(measure);
  }
  return widest;
}

void FighterProbe::MoveHipTo(Vec2 position) const {
  // The root moves by what the hip lacks: with the root at x 1, the hip at 3 and a target of 10,
  // the root goes to 8 and the hip to 10.
  root->Teleport(root->Position() + position - Part("Hip").Position());
}

}  // namespace yard
