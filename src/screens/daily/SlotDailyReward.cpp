/*
 * Shows one day of the login calendar and reports clicks on it. SetData fills the tile from its
 * row and from the user data, and has to run again whenever either changes, except that a claim
 * event turns on the claimed mark by itself. What a selection means is left to `onSelect`.
 */
#include "screens/daily/SlotDailyReward.h"

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "screens/kit/PriceRow.h"
#include "screens/previews/Figures.h"

namespace yard {

YARD_COMPONENT(SlotDailyReward)

void SlotDailyReward::OnCreate() {
  buttonSelect->AddListener([this] { Click(); });
  RegisterListener(*this, EventID::ClaimRewardLogin, [this](int dayClaim) {
    // Each tile hears of every day's claim, so it has to pick out its own.
    if (dayClaim == day) panelDone->SetActive(true);
  });
}

bool SlotDailyReward::IsClaimed() const {
  return GameManager::Instance().userData.claimSevenDay.at(day - 1) == 1;
}

bool SlotDailyReward::HasCome() const {
  return day <= GameManager::Instance().userData.countDaysLogin;
}

void SlotDailyReward::SetData(const RewardDaily& row) {
  data = row;
  const bool isMoney = row.item.itemType == ItemType::Money;
  // An item may have been redrawn, so its picture cannot be the row's.
  icon->sprite = isMoney ? row.icon : PriceRow(row.item).avatar;
  textNumber->text = isMoney ? std::to_string(row.item.number) : PriceRow(row.item).name;

  // The test of `skeleton` comes first because SetAnimation dereferences it. Either the figure or
  // the icon is shown, not both.
  const bool isAnimated = skeleton && SetAnimation();
  if (skeleton) skeleton->GetObject().SetActive(isAnimated);
  icon->GetObject().SetActive(!isAnimated);
  // Set both ways, since a tile is filled again at each opening and may carry marks from the last
  // one.
  panelDone->SetActive(IsClaimed());
  locked->SetActive(!HasCome());
}

bool SlotDailyReward::SetAnimation() {
  switch (data.item.itemType) {
    case ItemType::Character:
      ShowCharacter(*skeleton, data.item.itemId);
      return true;
    case ItemType::Pet:
      ShowPet(*skeleton, data.item.itemId);
      return true;
    default:
      return false;
  }
}

void SlotDailyReward::Click() {
  // A claimed day can still be chosen while the ad is unused. With 3 days logged in, day 2 stays
  // open to a click after its claim, and day 4 does not answer.
  if (!HasCome() || (IsClaimed() && GameManager::Instance().userData.isClaimAdsLogin)) return;
  if (onSelect) onSelect(*this);
}

void SlotDailyReward::SetActiveHighLight(bool isActive) {
  selected->SetActive(isActive);
  // The last day's tile keeps its frame and shows the selection by `selected` alone.
  if (day != UserData::kLoginDays) frame->sprite = isActive ? frameSelected : frameNormal;
}

}  // namespace yard
