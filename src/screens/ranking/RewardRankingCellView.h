#pragma once

#include "data/tables/ConfigRewardRanking.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

/// The prize for reaching one of a board's top places, which is paid once.
class RewardRankingCellView : public Component {
 public:
  Handle<Label> textGem;
  Handle<Label> textGold;
  Handle<Label> textItem;
  Handle<Image> iconItem;
  /// By `ItemType`: the picture of each kind of item.
  std::vector<const Sprite*> itemIcons;
  Handle<Button> buttonClaim;
  /// The claimed mark.
  Handle<Object> panelDone;
  YARD_FIELDS(RewardRankingCellView, Component, textGem, textGold, textItem, iconItem, itemIcons,
              buttonClaim, panelDone)

  void SetData(const RewardRanking& tier, RankType tab);

 private:
  void OnCreate() override;

  /// The profile's entry for this prize: 1 once it is claimed.
  int& ClaimMark() const;
  bool IsClaimable() const;
  void ShowState();
  void Claim();

  RewardRanking data;
  RankType currentRankType = RankType::Global;
};

}  // namespace yard
