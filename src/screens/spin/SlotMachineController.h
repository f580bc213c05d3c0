#pragma once

#include <functional>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scrolling/ScrollList.h"

namespace yard {

/// One symbol on a reel.
class SlotCellView : public CellView {
 public:
  Handle<Image> image;
  YARD_FIELDS(SlotCellView, CellView, image)
};

/// One reel of the lucky spin.
class SlotMachineController : public Component, private ListSource {
 public:
  Handle<ScrollList> scroller;
  const Template* slotCellViewTemplate = nullptr;
  /// Plays "Settle" when the reel has run out.
  Handle<Animator> animator;
  /// Real seconds from then until it is at rest.
  float settleSeconds = 0;
  YARD_FIELDS(SlotMachineController, Component, scroller, slotCellViewTemplate, animator,
              settleSeconds)

  /// Once for each launch, with the symbol that it has come to rest on.
  std::function<void(int dataIndex)> onSnapped;

  void Reload(std::vector<const Sprite*> sprites);
  /// Launches it: the amount replaces its velocity.
  void AddVelocity(float amount) { scroller->SetVelocity(amount); }

 private:
  static constexpr float kCellSize = 150;

  void OnCreate() override;
  Routine Settle(int dataIndex);

  int CellCount() const override { return static_cast<int>(data.size()); }
  float CellSize(int /*dataIndex*/) const override { return kCellSize; }
  void FillCell(ScrollList& list, int dataIndex) override;

  std::vector<const Sprite*> data;
};

}  // namespace yard
