#pragma once

#include "battle/fighter/Tactics.h"
#include "engine/scene/Component.h"

namespace yard {

/// Makes the computer's decisions when asked, without steering anyone by them.
class EnemyAI final : public Component {
 public:
  Plan plan;
  YARD_FIELDS(EnemyAI, Component)

  void UpdateAI() { plan = tactics.Decide(plan.deviation, GetRandom()); }

 private:
  void OnStart() override;

  Tactics tactics{1};
};

}  // namespace yard
