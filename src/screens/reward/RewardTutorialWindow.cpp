/*
 * Shows the gift from the properties and adds it to the player's items, skipping the grant for a
 * gift that is already owned.
 */
#include "screens/reward/RewardTutorialWindow.h"

#include "core/GameManager.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(RewardTutorialWindow)

void RewardTutorialWindow::OnOpen() {
  const BaseItem& gift = Properties().items;
  itemView->SetData(gift);
  GameManager& manager = GameManager::Instance();
  if (!manager.IsOwnerItem(gift)) manager.AddItem(gift);
}

}  // namespace yard
