#pragma once

#include "engine/scene/Component.h"

namespace yard {

class Template;

/// A mine, which blows up just after a fighter or a weapon touches it.
class Trap final : public Component {
 public:
  void CheckContent() const override;

 private:
  void OnDisable() override;
  void OnStep() override;
  void OnContact(const Contact& contact) override;

  const Template* explosionTemplate = nullptr;
  YARD_FIELDS(Trap, Component, explosionTemplate)

  /// It has been set off.
  bool state = false;
  /// Steps since then.
  int timeDestroy = 0;
};

}  // namespace yard
