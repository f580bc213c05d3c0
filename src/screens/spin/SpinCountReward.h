#pragma once

#include "engine/animator/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/UiSkeleton.h"

namespace yard {

/// The character that is earned by spinning often enough, and the way there.
class SpinCountReward : public Component {
 public:
  Handle<Label> textCountSpin;
  Handle<Image> progress;
  Handle<UiSkeleton> skeleton;
  Handle<Label> textNameCharacter;
  Handle<Button> buttonClaimCharacter;
  /// The claimed mark.
  Handle<Object> panelDone;
  /// Plays "Claim".
  Handle<Animator> animator;
  YARD_FIELDS(SpinCountReward, Component, textCountSpin, progress, skeleton, textNameCharacter,
              buttonClaimCharacter, panelDone, animator)

  /// Counts one more spin, and saves.
  void CountSpin();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void SetCharacter();
  void ShowCount();
  void ClaimCharacter();
};

}  // namespace yard
