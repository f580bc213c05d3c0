/*
 * Shows one chest as waiting, claimable or claimed, and grants its items on a press. `SetData` has
 * to come first, as the star goal and the items are read from the row that it copies. A claim is
 * recorded in the profile under the element's position among its siblings, so reordering the
 * chests would move old claims to other rows.
 */
#include "screens/story/MilestoneElement.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/content/ComponentType.h"
#include "screens/reward/Grants.h"

namespace yard {

namespace {

constexpr float kHopHeight = 10;
constexpr float kHopSeconds = 0.5f;

}  // namespace

YARD_COMPONENT(MilestoneElement)

void MilestoneElement::OnCreate() {
  buttonClaim->AddListener([this] { Claim(); });
}

void MilestoneElement::SetData(const StageMilestone& row) {
  data = row;
  textNumberStar->text = std::to_string(row.numberStar);
  UpdateView();
}

bool MilestoneElement::IsClaimed() const {
  return std::ranges::count(GameManager::Instance().userData.claimProgressStoryMode, Index()) > 0;
}

bool MilestoneElement::CanClaim() const {
  return GameManager::Instance().GetAllStar() >= data.numberStar && !IsClaimed();
}

void MilestoneElement::Claim() {
  if (!CanClaim()) return;
  GameManager::Instance().userData.claimProgressStoryMode.push_back(Index());
  GrantAndShow(data.items);
  UpdateView();
}

void MilestoneElement::UpdateView() const {
  iconMilestone->SetActive(!IsClaimed());
  iconClaimed->SetActive(IsClaimed());
  fx->SetActive(CanClaim());
  // Stopped on every update before it may start again, so repeated calls do not stack hops, and a
  // claimed icon returns to its place.
  StopAnimation();
  if (CanClaim()) AnimationClaim();
}

void MilestoneElement::AnimationClaim() const {
  TweenLocalPosition(*iconMilestone, {0, kHopHeight}, kHopSeconds)
      .Eased(Ease::Linear)
      .Looped(LoopMode::Yoyo);
}

void MilestoneElement::StopAnimation() const {
  KillTweens(*iconMilestone);
  iconMilestone->SetLocalPosition({});
}

}  // namespace yard
