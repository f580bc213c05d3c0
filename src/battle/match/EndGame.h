#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// A kill zone, solid or a trigger: the first fighter or boot to touch it loses the round.
class EndGame final : public Component {
 public:
  bool HasFired() const { return isStop; }

 private:
  YARD_FIELDS(EndGame, Component)

  void OnContact(const Contact& contact) override;
  void OnTrigger(const Contact& contact) override { OnContact(contact); }
  void Defeat(bool isPlayer);

  bool isStop = false;
};

}  // namespace yard
