/*
 * Feeds the reel's list with sprites and, each time the list comes to rest, plays an animation,
 * waits in real time and then reports the index through `onSnapped`.
 */
#include "screens/spin/SlotMachineController.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"

namespace yard {

YARD_COMPONENT(SlotCellView)
YARD_COMPONENT(SlotMachineController)

void SlotMachineController::OnCreate() {
  scroller->SetSource(*this);
  scroller->onRested = [this](int dataIndex) { StartRoutine(Settle(dataIndex)); };
}

void SlotMachineController::Reload(std::vector<const Sprite*> sprites) {
  data = std::move(sprites);
  scroller->Reload();
}

Routine SlotMachineController::Settle(int dataIndex) {
  animator->Play("Settle");
  co_await RealSeconds(settleSeconds);
  // Calling an empty `std::function` throws, so `onSnapped` must be set before the reel first
  // rests.
  onSnapped(dataIndex);
}

void SlotMachineController::FillCell(ScrollList& list, int dataIndex) {
  list.TakeCell<SlotCellView>(*slotCellViewTemplate).image->sprite = data.at(dataIndex);
}

}  // namespace yard
