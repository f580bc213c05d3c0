#pragma once

#include <vector>

#include "engine/ui/screens/Screen.h"
#include "screens/daily/DailyRewardProperties.h"
#include "screens/daily/SlotDailyReward.h"
#include "screens/kit/LocalizeHelper.h"

namespace yard {

/// The seven-day login calendar. Every way out of it claims the selected day.
class DailyRewardWindow : public WindowWith<DailyRewardProperties> {
 public:
  Handle<Button> buttonClaimAds;
  Handle<Button> buttonClaimNormal;
  Handle<Button> buttonBackground;
  Handle<Label> textNumberAds;
  Handle<Image> iconAds;
  Handle<Label> textDescriptionMultiply;
  /// Says what to do when no button does.
  Handle<LocalizeHelper> textHint;
  /// Day 1 first.
  std::vector<Handle<SlotDailyReward>> slotDailyRewards;
  YARD_FIELDS(DailyRewardWindow, WindowScreen, buttonClaimAds, buttonClaimNormal, buttonBackground,
              textNumberAds, iconAds, textDescriptionMultiply, textHint, slotDailyRewards)

  void Close() override { Back(); }

 private:
  void OnCreate() override;
  void OnOpen() override;

  SlotDailyReward& Today() const;
  int MultiplyClaimAds() const;
  void SelectReward(SlotDailyReward& tile);
  void SetButtonClaim();
  void SetHint();

  void Back() { Claim(1); }
  void WatchAds();
  /// Any multiplier but 1 is an ad's, and uses up the day's ad claim.
  void Claim(int multiplier);

  Handle<SlotDailyReward> currentRewardSelect;
};

}  // namespace yard
