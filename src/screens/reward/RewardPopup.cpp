/*
 * Shows a message, with or without items. OnOpen sets the text and the trim, then copies the items
 * and reloads the scroller, which gets its rows from FillCell.
 */
#include "screens/reward/RewardPopup.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "localization/Localization.h"
#include "screens/reward/RewardCellView.h"
#include "screens/router/UIController.h"

namespace yard {

YARD_COMPONENT(RewardPopup)

void RewardPopup::OnCreate() {
  myScroller->SetSource(*this);
  buttonClose->AddListener([] { UIController::Instance().HideRewardPopup(); });
}

void RewardPopup::OnOpen() {
  const auto& [items, message] = Properties();
  textMessage->text = Localization::Current().LocalCultureInfo().ToUpper(
      message.empty() ? Localized("reward_tutorial_desc") : message);
  rewardTrim->SetActive(items.has_value());
  noticeTrim->SetActive(!items);
  myScroller->GetObject().SetActive(items.has_value());
  // The scroller is hidden by now, so `data` is not needed for a message alone.
  if (!items) return;
  data = *items;
  myScroller->Reload();
}

void RewardPopup::FillCell(ScrollList& list, int dataIndex) {
  // Turns a row into its first item: with 4 tiles to a row, row 2 starts at item 8.
  list.TakeCell<RewardCellView>(*cellViewTemplate).SetData(data, dataIndex * numberOfCellsPerRow);
}

}  // namespace yard
