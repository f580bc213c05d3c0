/*
 * Fills the ranking window for one tab at a time. The tab buttons and the opening of the window
 * both go through SelectTab, which stores the tab and has UpdateView rebuild the headings, prize
 * cells, tab sprites and rows. The scroller then asks back for its rows through FillCell, which
 * reads the copy in `data`.
 */
#include "screens/ranking/RankingWindow.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "screens/ranking/RankingCellView.h"

namespace yard {

YARD_COMPONENT(RankingWindow)

void RankingWindow::OnCreate() {
  buttonGlobal->AddListener([this] { SelectTab(RankType::Global); });
  buttonSurvival->AddListener([this] { SelectTab(RankType::Survival); });
  myScroller->SetSource(*this);
}

void RankingWindow::SelectTab(RankType tab) {
  currentTab = tab;
  UpdateView();
}

void RankingWindow::UpdateView() {
  GameManager& manager = GameManager::Instance();
  // Both calls come before the copy below, since a later change to the profile's lists would not
  // reach `data`.
  manager.SetRankCampaign();
  manager.SetRankSurvival();

  const bool isSurvival = currentTab == RankType::Survival;
  textBattle->SetKey(isSurvival ? "battles" : "win_rates");
  textWin->SetKey(isSurvival ? "best_round" : "wins");
  data = isSurvival ? manager.userData.fakeRankSurvival : manager.userData.fakeRankCampaign;

  const std::vector<RewardRanking>& tiers = GetListReward();
  for (size_t i = 0; i < tiers.size(); ++i) {
    // Tiers and cells pair up by position, and at() throws if a board has more tiers than the
    // window has cells: with 3 cells, a fourth tier throws at i = 3.
    rewardRankingCellViews.at(i)->SetData(tiers[i], currentTab);
  }
  SetHighLight();
  // Comes last, because CellCount and FillCell read `data`, which must already hold the new tab's
  // rows.
  myScroller->Reload();
}

const std::vector<RewardRanking>& RankingWindow::GetListReward() const {
  const auto& boards = GameManager::Instance().configRewardRanking.rewardRankingTypes;
  const auto board = std::ranges::find(boards, currentTab, &RewardRankingType::rankType);
  if (board == boards.end()) throw std::out_of_range("tab: there is no such board");
  // Refers into the config's own list, so nothing is copied.
  return board->rewardRankings;
}

void RankingWindow::SetHighLight() {
  buttonGlobal->GetImage().sprite = currentTab == RankType::Global ? spriteSelected : spriteNormal;
  buttonSurvival->GetImage().sprite =
      currentTab == RankType::Survival ? spriteSelected : spriteNormal;
}

void RankingWindow::FillCell(ScrollList& list, int dataIndex) {
  list.TakeCell<RankingCellView>(*cellViewTemplate).SetData(data.at(dataIndex), currentTab);
}

}  // namespace yard
