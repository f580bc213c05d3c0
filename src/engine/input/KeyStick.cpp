/*
 * Turns the press numbers of opposed keys into a stick direction, and holds the last direction
 * through short releases.
 */
#include "engine/input/KeyStick.h"

namespace yard {

Vec2 KeyStick::Read(const Input& input, StickKeys keys) {
  const auto order = [&](Key letter, Key arrow) {
    return std::max(keys.wasd ? input.PressOrder(letter) : 0,
                    keys.arrows ? input.PressOrder(arrow) : 0);
  };
  const auto axis = [](uint64_t negative, uint64_t positive) {
    if (negative == positive) return 0.0f;
    return positive > negative ? 1.0f : -1.0f;
  };
  return {axis(order(Key::A, Key::Left), order(Key::D, Key::Right)),
          axis(order(Key::S, Key::Down), order(Key::W, Key::Up))};
}

void KeyStick::Update(Vec2 pushed, float seconds) {
  const auto isNew = [](float now, float before) { return now != 0 && now != before; };
  const bool isNewPush = isNew(pushed.x, lastPushed.x) || isNew(pushed.y, lastPushed.y);
  unchangedFor = pushed == lastPushed ? unchangedFor + seconds : 0;
  lastPushed = pushed;
  // Going from (1, 1) to (1, 0) is no new push, so `held` stays diagonal until the input has
  // rested for the grace; going to (-1, 0) counts at once.
  if (isNewPush || unchangedFor >= kGraceSeconds) held = pushed;
}

}  // namespace yard
