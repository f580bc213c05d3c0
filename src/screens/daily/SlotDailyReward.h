#pragma once

#include <functional>

#include "data/tables/ConfigDailyReward.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/UiSkeleton.h"

namespace yard {

/// One day's tile in the login calendar.
class SlotDailyReward : public Component {
 public:
  /// From 1.
  int day = 1;
  Handle<Button> buttonSelect;
  Handle<Image> frame;
  Handle<Image> icon;
  /// Only on the last day's tile, whose character or pet moves.
  Handle<UiSkeleton> skeleton;
  const Sprite* frameNormal = nullptr;
  const Sprite* frameSelected = nullptr;
  /// The claimed mark.
  Handle<Object> panelDone;
  Handle<Label> textNumber;
  Handle<Object> selected;
  /// Shown until the day has come.
  Handle<Object> locked;
  YARD_FIELDS(SlotDailyReward, Component, day, buttonSelect, frame, icon, skeleton, frameNormal,
              frameSelected, panelDone, textNumber, selected, locked)

  std::function<void(SlotDailyReward&)> onSelect;

  void SetData(const RewardDaily& row);
  const BaseItem& Item() const { return data.item; }
  bool IsClaimed() const;
  bool HasCome() const;

  /// Selects it, if there is anything to be had from it.
  void Click();
  void SetActiveHighLight(bool isActive);

 private:
  void OnCreate() override;

  /// False for an item that has no figure.
  bool SetAnimation();

  RewardDaily data;
};

}  // namespace yard
