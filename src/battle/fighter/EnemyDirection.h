#pragma once

#include "battle/fighter/BaseCharacterDirection.h"
#include "battle/fighter/Tactics.h"

namespace yard {

/// The second fighter's controller: the right joystick in a two-player match, else the computer,
/// which heads for the player's hip and changes its plan twice a second.
class EnemyDirection final : public BaseCharacterDirection {
 public:
  void SetupAI();
  void UpdateAI();

 private:
  void OnStart() override;
  Vec2 InputDirection() override;
  void Move() override { Steer(pauseFindTarget); }

  /// 1, or 0 while the computer stays where it is.
  float pauseFindTarget = 1;
  /// Off for one that only ever chases.
  bool makesPlans = true;
  YARD_FIELDS(EnemyDirection, BaseCharacterDirection, pauseFindTarget, makesPlans)

  Tactics tactics{1};
};

}  // namespace yard
