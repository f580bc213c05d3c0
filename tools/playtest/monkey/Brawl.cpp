/*
 * Fights frame by frame, steering the bot towards the active enemy closest to the left fighter's
 * hip.
 */
#include "playtest/monkey/Brawl.h"

#include <limits>

#include "battle/fighter/EnemyDirection.h"
#include "core/NameConstants.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/fight/StickBot.h"
#include "playtest/harness/Session.h"
#include "playtest/monkey/Sights.h"

namespace yard {
namespace {

constexpr int kBotLevel = 8;

Vec2 NearestEnemy(const World& world) {
  const Vec2 own = FighterProbe::Left().Part("Hip").Position();
  // With no active enemy the fighter's own position is returned, so the bot is given no distance
  // to cover.
  Vec2 nearest = own;
  float least = std::numeric_limits<float>::max();
  world.ForEachActive<EnemyDirection>([&](const EnemyDirection& enemy) {
    const Vec2 position = enemy.GetObject().Position();
    if (const float distance = (position - own).Length(); distance < least) {
      least = distance;
      nearest = position;
    }
  });
  return nearest;
}

}  // namespace

void Brawl(Session& session, double seconds, uint64_t seed) {
  StickBot bot(session, kBotLevel, seed);
  for (; seconds > 0 && IsFighting(session); seconds -= Session::kFrameSeconds) {
    bot.Play(NearestEnemy(session.GetWorld()));
    session.Frame();
  }
  // A pushed stick holds until it is released, so a push left here would last into whatever comes
  // next.
  Hands(session).ReleaseStick(NameConstants::LeftJoystick);
}

}  // namespace yard
