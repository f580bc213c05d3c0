#pragma once

#include <vector>

#include "core/profile/UserData.h"
#include "data/tables/ConfigRewardRanking.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/scrolling/CellView.h"

namespace yard {

/// One row of a leaderboard.
class RankingCellView : public CellView {
 public:
  Handle<Label> textName;
  /// The win rate, or the number of survival runs.
  Handle<Label> textBattle;
  Handle<Label> textNumberWin;
  Handle<Label> textRank;
  Handle<Image> iconHero;
  Handle<Image> iconWeapon;
  Handle<Image> iconRank;
  /// The medals, first place first.
  std::vector<const Sprite*> rankTop3;
  /// Shown on the player's own row.
  Handle<Object> ownMark;
  YARD_FIELDS(RankingCellView, CellView, textName, textBattle, textNumberWin, textRank, iconHero,
              iconWeapon, iconRank, rankTop3, ownMark)

  void SetData(const RankData& row, RankType tab);
};

}  // namespace yard
