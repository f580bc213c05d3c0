/*
 * Turns a level into weights and draws one behaviour from them for each decision, so a higher
 * level chases more and idles less.
 */
#include "battle/fighter/Tactics.h"

#include "engine/base/Random.h"

namespace yard {
namespace {

constexpr int kFirstLevelWithSkills = 4;
constexpr int kFirstLevelWithShield = 7;
/// A vertical deviation that drowns out the way to the opponent.
constexpr float kHold = 30;

}  // namespace

Tactics::Tactics(int level)
    : findTarget(10 * level + 5),
      random(27 - 3 * level),
      shield(level >= kFirstLevelWithShield ? 4 * level + 3 : 1),
      jump(2 * level),
      doNothing(4 * (9 - level)),
      ability(level >= kFirstLevelWithSkills ? level * level + 15 : 1) {}

Plan Tactics::Decide(Vec2 deviation, Random& dice) const {
  int draw = dice.Range(0, findTarget + random + shield + jump + doNothing);
  // Each call lowers the shared draw, so the tests below must run once each and in this order. At
  // level 1 a draw of 20 leaves 5 after findTarget's 15, and random's 24 then takes it.
  const auto fallsTo = [&draw](int weight) { return (draw -= weight) <= 0; };

  if (fallsTo(findTarget)) return {.firesSkill = dice.Range(0, 100) <= ability};
  if (fallsTo(random)) {
    return {.deviation = {dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)}, .moves = false};
  }
  if (fallsTo(shield)) return {.deviation = {deviation.x, -kHold}};
  if (fallsTo(jump)) return {.deviation = {deviation.x, kHold}};
  return {.deviation = deviation, .moves = false};
}

}  // namespace yard
