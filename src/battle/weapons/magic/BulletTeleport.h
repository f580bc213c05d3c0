#pragma once

#include "battle/weapons/Passage.h"

namespace yard {

class Template;

/// The scepter's shot that brings its holder to where it has flown.
class BulletTeleport final : public Component {
 public:
  /// The holder's hip and root.
  Handle<Object> hip;
  Handle<Object> pointToChange;

 private:
  void OnEnable() override { time = 0; }
  void OnDisable() override { passage.End(); }
  void OnStep() override;
  void BringHolder();

  /// Of the holder on arrival, before a tenth is lost.
  float xVelocity = 0;
  float yVelocity = 0;
  /// Shown where the holder leaves and where it arrives.
  const Template* flash = nullptr;
  YARD_FIELDS(BulletTeleport, Component, xVelocity, yVelocity, flash)

  int time = 0;
  Passage passage;
};

}  // namespace yard
