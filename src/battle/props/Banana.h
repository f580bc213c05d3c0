#pragma once

#include <vector>

#include "engine/physics/Body.h"

namespace yard {

/// A peel that takes the fighter who steps on it off its feet for two seconds.
class Banana final : public Component {
 private:
  void OnDisable() override;
  void OnStep() override;
  void OnContact(const Contact& contact) override;
  void Trip(Body& body);

  YARD_FIELDS(Banana, Component)

  /// A fighter is off its feet.
  bool state = false;
  /// Steps until it has them back.
  int timeDestroy = 0;
  /// That fighter's bodies.
  std::vector<Handle<Body>> componentsInChildren;
};

}  // namespace yard
