/*
 * Declares the ranking window, which is also the source of its own list: the scroller asks it for
 * the row count, the row size and the row contents. SelectTab serves the opening and the tab
 * buttons alike, so `currentTab` and `data` change together.
 */
#pragma once

#include <vector>

#include "core/profile/UserData.h"
#include "engine/ui/screens/Screen.h"
#include "engine/ui/scrolling/ScrollList.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/ranking/RankingProperties.h"
#include "screens/ranking/RewardRankingCellView.h"

namespace yard {

/// The two leaderboards, each beside the prizes for its top places.
class RankingWindow : public WindowWith<RankingProperties>, private ListSource {
 public:
  Handle<ScrollList> myScroller;
  const Template* cellViewTemplate = nullptr;
  float cellViewSize = 0;
  /// Of the tabs.
  const Sprite* spriteSelected = nullptr;
  const Sprite* spriteNormal = nullptr;
  Handle<Button> buttonGlobal;
  Handle<Button> buttonSurvival;
  /// The columns' headings.
  Handle<LocalizeHelper> textBattle;
  Handle<LocalizeHelper> textWin;
  /// First place first.
  std::vector<Handle<RewardRankingCellView>> rewardRankingCellViews;
  YARD_FIELDS(RankingWindow, WindowScreen, myScroller, cellViewTemplate, cellViewSize,
              spriteSelected, spriteNormal, buttonGlobal, buttonSurvival, textBattle, textWin,
              rewardRankingCellViews)

  void SelectTab(RankType tab);

 private:
  void OnCreate() override;
  // Starts from the tab in the properties, not from the one that was selected last.
  void OnOpen() override { SelectTab(Properties().tab); }

  void UpdateView();
  const std::vector<RewardRanking>& GetListReward() const;
  void SetHighLight();

  int CellCount() const override { return static_cast<int>(data.size()); }
  // The rows share one size, so the index is not needed.
  float CellSize(int /*dataIndex*/) const override { return cellViewSize; }
  void FillCell(ScrollList& list, int dataIndex) override;

  RankType currentTab = RankType::Global;
  // A copy of the current board's rows, replaced whenever a tab is selected. An index from the
  // scroller is valid only for the copy that it last counted.
  std::vector<RankData> data;
};

}  // namespace yard
