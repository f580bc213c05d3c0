#pragma once

#include "data/tables/ConfigRewardProgress.h"
#include "engine/animator/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UiParticles.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/reward/CooldownDisplay.h"

namespace yard {

/// One step of the reward ladder: free after each cool-down, or had once for an ad.
class RewardProgressElement : public Component {
 public:
  Handle<Label> textNumber;
  Handle<LocalizeHelper> textClaim;
  Handle<Button> buttonWatchAds;
  /// The button's face while it can be pressed, and while it cannot.
  const Sprite* buttonGreen = nullptr;
  const Sprite* buttonBrown = nullptr;
  Handle<CooldownDisplay> cooldown;
  Handle<Image> icon;
  /// Each is shown in its own state: claimable, waiting for an earlier step, and claimed for good.
  Handle<Object> ready;
  Handle<Object> locked;
  Handle<Object> panelDone;
  /// Plays "Claim", while `coins` throws the currency paid.
  Handle<Animator> animator;
  Handle<UiParticles> coins;
  YARD_FIELDS(RewardProgressElement, Component, textNumber, textClaim, buttonWatchAds, buttonGreen,
              buttonBrown, cooldown, icon, ready, locked, panelDone, animator, coins)

  void SetData(const RewardProgress& row);

 private:
  void OnCreate() override;
  void OnDisable() override { coins->GetObject().SetActive(false); }

  bool IsOpened() const;
  bool IsUsedUp() const;
  bool IsClaimable() const { return IsOpened() && !IsUsedUp() && !cooldown->IsCooling(); }
  void ShowState();
  void SetActiveButtonClaim(bool isActive);

  void Claim();
  void Pay();

  RewardProgress rewardProgress;
};

}  // namespace yard
