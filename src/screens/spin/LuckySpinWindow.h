#pragma once

#include <optional>
#include <vector>

#include "engine/ui/screens/Screen.h"
#include "screens/reward/CooldownDisplay.h"
#include "screens/spin/SlotMachineController.h"
#include "screens/spin/SpinCountReward.h"
#include "screens/spin/SpinRules.h"

namespace yard {

/// The slot machine. A spin is free once in a while, and else costs gold or an ad.
class LuckySpinWindow : public WindowScreen {
 public:
  /// The range of a random launch. For fair odds, the distances that they coast should differ by
  /// whole laps.
  float minVelocity = 0;
  float maxVelocity = 0;
  /// The whole laps of an aimed launch: as many as make it look like a random one.
  int aimedLaps = 1;
  std::vector<const Sprite*> slotSprites;
  Handle<Button> buttonSpin;
  Handle<Button> buttonSpinAds;
  Handle<CooldownDisplay> cooldown;
  Handle<Label> textCost;
  /// These two are shown during the cool-down, and the third outside it.
  Handle<Object> iconCost;
  Handle<Object> panelCountTime;
  Handle<Object> textFreeSpin;
  Handle<SpinCountReward> countReward;
  /// The cabinet, and the pictures that it blinks through.
  Handle<Image> popup;
  std::vector<const Sprite*> popups;
  /// Plays "Pull" when a spin starts.
  Handle<Animator> animator;
  YARD_FIELDS(LuckySpinWindow, WindowScreen, minVelocity, maxVelocity, aimedLaps, slotSprites,
              buttonSpin, buttonSpinAds, cooldown, textCost, iconCost, panelCountTime, textFreeSpin,
              countReward, popup, popups, animator)

  /// Not while the reels turn.
  void Close() override;
  void CheckContent() const override;

 private:
  void OnCreate() override;
  void OnEnable() override { count = 0; }
  void OnOpen() override;

  void AnimationPopup();
  bool CanSpinNormal() const;
  void ShowState();

  void SpinNormal();
  void SpinAds();
  void Spin(SpinType type);
  /// Launches the reels one after another, at a symbol or at random.
  Routine Launch(std::optional<SpinRules::Symbol> aim);
  void ScrollerSnapped(int dataIndex);

  std::vector<Handle<SlotMachineController>> slotControllers;
  /// Of the running spin, if there is one.
  std::optional<SpinType> spinType;
  /// In the order in which the reels came to rest.
  SpinRules::Symbols snappedDataIndices{};
  size_t snapCount = 0;
  /// Of blinks.
  size_t count = 0;
};

}  // namespace yard
