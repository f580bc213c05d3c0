/*
 * Flies coins to a counter and raises it as they land. AddCoins takes each coin from the pool,
 * scatters it and starts its tween; the end of the tween returns the coin and sets a new total.
 */
#include "screens/reward/AnimateGold.h"

#include <memory>

#include "core/Helpers.h"
#include "core/SaturatingAdd.h"
#include "engine/animation/Tween.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(AnimateGold)

void AnimateGold::SetCoins(int64_t value) {
  coins = value;
  coinUIText->text = Helpers::ConvertKMT(value);
}

void AnimateGold::AddCoins(int amount, Vec2 targetPosition, int numberGold, int64_t baseGold) {
  SetCoins(baseGold);
  auto& pool = GetWorld().Use<ObjectPool>();
  // Shared by the coins of this call alone, so overlapping calls do not mix their landings.
  const auto landed = std::make_shared<int>(0);
  for (int i = 0; i < amount; ++i) {
    Object& coin = *pool.Spawn(*animatedCoinTemplate, GetObject());
    coin.SetPosition(coin.Position() +
                     Vec2{scatter.Range(-spread, spread), scatter.Range(-spread, spread)});
    ++coinsInFlight;
    const auto land = [=, this, &pool, &coin] {
      pool.Despawn(coin);
      --coinsInFlight;
      // The last coin also carries what the shares leave over.
      int64_t total = baseGold;
      // Counts landings, not the order of spawning, as flight times are random. For 3 coins and 10
      // gold the share is 10 / 3 = 3, so the counter shows the base plus 3, 6 and then 10.
      SaturatingAdd(total, ++*landed == amount ? numberGold : numberGold / amount * *landed);
      SetCoins(total);
    };
    TweenPosition(coin, targetPosition, scatter.Range(minAnimDuration, maxAnimDuration))
        .Eased(easeType)
        .InRealTime()
        .Then(land);
  }
}

}  // namespace yard
