#pragma once

#include <cstdint>

#include "engine/animation/Ease.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

class Template;

/// Shows a payment: coins fly from its object to a counter, which counts up as they land. It
/// changes no balance.
class AnimateGold : public Component {
 public:
  Handle<Label> coinUIText;
  const Template* animatedCoinTemplate = nullptr;
  /// The range of flight times, in real seconds.
  float minAnimDuration = 0;
  float maxAnimDuration = 0;
  Ease easeType = Ease::Linear;
  /// How far from the object a coin may start, on each axis.
  float spread = 0;
  YARD_FIELDS(AnimateGold, Component, coinUIText, animatedCoinTemplate, minAnimDuration,
              maxAnimDuration, easeType, spread)

  /// The value shown.
  int64_t Coins() const { return coins; }
  void SetCoins(int64_t value);

  /// `amount` coins take the counter from `baseGold` to `baseGold + numberGold`.
  void AddCoins(int amount, Vec2 targetPosition, int numberGold, int64_t baseGold);

  /// Until the last coin has landed.
  bool IsFlying() const { return coinsInFlight > 0; }

 private:
  int64_t coins = 0;
  int coinsInFlight = 0;
  Random scatter{0};
};

}  // namespace yard
