/*
 * Plays one round frame by frame and sums it up in a DuelRound. The loop lets the bots act, runs a
 * frame, then updates the time, the joint gap and the damage. It ends when the BattleManager
 * reports the round over or the time runs out; in the latter case the winner and the ending keep
 * their defaults, "none" and "time". Skill counts and the hash of the active bodies are taken
 * once, after the loop.
 */
#include "playtest/fight/Duel.h"

#include <bit>

#include "battle/match/BattleManager.h"
#include "battle/match/EndGame.h"
#include "core/NameConstants.h"
#include "playtest/fight/StickBot.h"

namespace yard {
namespace {

bool HasAnyoneFallen(const World& world) {
  bool hasFired = false;
  world.ForEachActive<EndGame>(
      [&](const EndGame& zone) { hasFired = hasFired || zone.HasFired(); });
  return hasFired;
}

// FNV-1a.
uint64_t HashBodies(const World& world) {
  uint64_t hash = 0xcbf29ce484222325;
  world.ForEachActive<Body>([&](const Body& body) {
    for (const float value : {body.Position().x, body.Position().y, body.Rotation()}) {
      // Each float goes in by its bits, 32 at a time, so 0.0 and -0.0 hash differently. The order
      // in which the bodies are visited counts too.
      hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3;
    }
  });
  return hash;
}

// Health below zero counts as zero, so a last blow that leaves -15 adds no 15 to the damage.
float HealthLost(const FighterProbe& fighter) {
  return HealthBar::kMaxHealth - std::max(fighter.Health().currentHealth, 0.0f);
}

}  // namespace

DuelRound PlayDuelRound(Arena& arena, const DuelRules& rules, FunctionRef<void(double)> eachFrame) {
  arena.hands.ReleaseStick(NameConstants::LeftJoystick);
  arena.Reload();
  World& world = arena.GetWorld();
  const BattleManager& battle = BattleManager::Instance();
  // Made after the reload, because a probe keeps handles to the fighters of the round that is
  // running when it is made.
  const FighterProbe left = FighterProbe::Left();
  const FighterProbe right = FighterProbe::Right();
  const int level = DataSceneManager::Instance().aiLevel;
  // The bots' seeds are drawn from the world's own generator, so they follow from the arena's
  // seed. Another draw before these would change how the bots play.
  StickBot bot(arena.session, level, world.GetRandom().Next(), rules.botsOnPads ? 1 : 0);
  std::optional<StickBot> secondBot;
  if (rules.botsOnPads) secondBot.emplace(arena.session, level, world.GetRandom().Next(), 2);

  DuelRound round;
  while (!battle.IsRoundOver() && round.seconds < rules.longestRound) {
    bot.Play();
    if (secondBot) secondBot->Play();
    arena.session.Frame();
    round.seconds += Session::kFrameSeconds;
    round.maxJointGap = std::max({round.maxJointGap, left.JointGap(), right.JointGap()});
    if (eachFrame) eachFrame(round.seconds);

    if (battle.IsRoundOver()) {
      round.winner = battle.isWin ? "left" : "right";
      round.endedBy = HasAnyoneFallen(world) ? "fall" : "health";
    }
    if (round.endedBy == "fall") break;  // The health that a fall takes is nobody's damage.
    round.damageByLeft = HealthLost(right);
    round.damageByRight = HealthLost(left);
  }
  round.skillsByLeft = left.HeldWeapon().SkillsUsed();
  // In survival the other fighter is left out, and the enemies carry no weapon of their own.
  if (right.Root().IsActive()) round.skillsByRight = right.HeldWeapon().SkillsUsed();
  round.stateHash = HashBodies(world);
  return round;
}

}  // namespace yard
