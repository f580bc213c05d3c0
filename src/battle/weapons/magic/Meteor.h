#pragma once

#include "engine/scene/Object.h"

namespace yard {

class BaseCharacterDirection;
class Template;

/// Rains meteors on its object for as long as it is told to.
class Meteor final : public Component {
 public:
  bool enable = false;

 private:
  void OnStart() override;
  void CreateBlock();

  /// Seconds between two meteors.
  float fireTime = 10;
  const Template* blockTemplate = nullptr;
  /// A meteor starts `height` above the object, and heads for a point `xPos` to the right of it.
  float xPos = 10;
  float height = 20;
  float force = 500;
  Handle<BaseCharacterDirection> baseCharacterDirection;
  YARD_FIELDS(Meteor, Component, fireTime, blockTemplate, xPos, height, force,
              baseCharacterDirection)
};

}  // namespace yard
