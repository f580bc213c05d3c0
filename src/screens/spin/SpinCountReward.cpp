/*
 * Shows how far the profile's spin count has come toward a one-time prize, and hands the prize
 * over at the press of a button. The count and the claimed flag live in the game manager's user
 * data, and the view keeps no copy: it is redrawn from there when enabled, after each counted spin
 * and after a claim.
 */
#include "screens/spin/SpinCountReward.h"

#include "core/GameManager.h"
#include "core/SaturatingAdd.h"
#include "engine/content/ComponentType.h"
#include "localization/Localization.h"
#include "screens/kit/PriceRow.h"
#include "screens/previews/Figures.h"

namespace yard {
namespace {

const SpinRewardCount& Prize() {
  return GameManager::Instance().configSpinRewardCount.spinRewardCount;
}

bool IsClaimable() {
  const UserData& profile = GameManager::Instance().userData;
  return !profile.isClaimRewardCountSpin && profile.countSpin >= Prize().count;
}

}  // namespace

YARD_COMPONENT(SpinCountReward)

void SpinCountReward::OnCreate() {
  buttonClaimCharacter->AddListener([this] { ClaimCharacter(); });
}

void SpinCountReward::OnEnable() {
  SetCharacter();
  ShowCount();
}

void SpinCountReward::SetCharacter() {
  ShowCharacter(*skeleton, Prize().item.itemId);
  textNameCharacter->text = PriceRow(Prize().item).name;
}

void SpinCountReward::ShowCount() {
  const UserData& profile = GameManager::Instance().userData;
  textCountSpin->text =
      fmt::format("{}/{} {}", profile.countSpin, Prize().count, Localized("spin"));
  // The casts keep the fraction, as whole numbers would give 0 until the goal. With 12 of 10
  // spins, the text reads 12/10 and the bar stays at 1.
  progress->fillAmount =
      Clamp01(static_cast<float>(profile.countSpin) / static_cast<float>(Prize().count));
  buttonClaimCharacter->interactable = IsClaimable();
  panelDone->SetActive(profile.isClaimRewardCountSpin);
}

void SpinCountReward::CountSpin() {
  GameManager& manager = GameManager::Instance();
  SaturatingAdd(manager.userData.countSpin, 1);
  manager.SaveUserData();
  ShowCount();
}

void SpinCountReward::ClaimCharacter() {
  // Checked again here, so a press after the claim grants nothing.
  if (!IsClaimable()) return;
  GameManager& manager = GameManager::Instance();
  manager.userData.isClaimRewardCountSpin = true;
  manager.AddItem(Prize().item);
  ShowCount();
  animator->Play("Claim");
}

}  // namespace yard
