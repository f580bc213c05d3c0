/*
 * Shows one prize tier and pays it when it is claimed. SetData stores the tier and its board, and
 * these two decide which claim entry and which rank in the profile are read afterwards. ShowState
 * sets the button and the claimed mark from the profile, both after new data and after a claim.
 */
#include "screens/ranking/RewardRankingCellView.h"

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "screens/reward/Grants.h"
#include "screens/router/UIController.h"

namespace yard {

YARD_COMPONENT(RewardRankingCellView)

void RewardRankingCellView::OnCreate() {
  buttonClaim->AddListener([this] { Claim(); });
}

void RewardRankingCellView::SetData(const RewardRanking& tier, RankType tab) {
  data = tier;
  currentRankType = tab;
  textGem->text = Helpers::ConvertKMT(tier.gem);
  textGold->text = Helpers::ConvertKMT(tier.gold);
  // The kind's own name, the same in every language.
  textItem->text = EnumName(tier.type);
  iconItem->sprite = itemIcons.at(static_cast<size_t>(tier.type));
  ShowState();
}

// Gives a reference into the profile, so Claim can write through it although the method is const.
// The tier's id is the key, and at() throws if the profile has no entry for it.
int& RewardRankingCellView::ClaimMark() const {
  UserData& profile = GameManager::Instance().userData;
  auto& claims = currentRankType == RankType::Survival ? profile.claimRewardRankSurvival
                                                       : profile.claimRewardRankCampaign;
  return claims.at(data.id);
}

bool RewardRankingCellView::IsClaimable() const {
  const UserData& profile = GameManager::Instance().userData;
  const auto& own =
      currentRankType == RankType::Survival ? profile.rankSurvival : profile.rankCampaign;
  // The id counts from 0, so the tier with id 2 is open to rank 3 or better: 3 <= 2 + 1 passes and
  // 4 does not. Without a rank of the player's own, nothing can be claimed.
  return own && own->rank <= data.id + 1 && ClaimMark() == 0;
}

void RewardRankingCellView::ShowState() {
  buttonClaim->interactable = IsClaimable();
  panelDone->SetActive(ClaimMark() != 0);
}

void RewardRankingCellView::Claim() {
  // Checked again here, so a second press finds the mark already set and pays nothing.
  if (!IsClaimable()) return;
  // Marked first, so that no save holds the reward without its claim.
  ClaimMark() = 1;
  GameManager& game = GameManager::Instance();
  const BaseItem gold = MoneyItem(MoneyType::Gold, data.gold);
  const BaseItem gem = MoneyItem(MoneyType::Gem, data.gem);
  game.AddItem(gold);
  game.AddItem(gem);
  // The popup shows the item first, though the money comes first.
  std::vector<BaseItem> rewards;
  // The draw may give no item, and then the money alone is paid and shown.
  if (const auto item = game.GetRandomItem(data.type)) {
    game.AddItem(*item);
    rewards.push_back(*item);
  }
  rewards.push_back(gold);
  rewards.push_back(gem);
  // Has to follow the mark, which is what turns the button off and the claimed panel on.
  ShowState();
  UIController::Instance().ShowRewardPopup({.items = std::move(rewards)});
  game.SaveUserData();
}

}  // namespace yard
