#pragma once

#include "engine/ui/screens/Screen.h"
#include "screens/home/UIResource.h"
#include "screens/reward/AnimateGold.h"

namespace yard {

/// The gold and gem counters of the home screen, and the coins that fly to them.
class TopHomePanel : public PanelScreen {
 public:
  Handle<UIResource> gold;
  Handle<UIResource> gem;
  Handle<AnimateGold> animateGold;
  Handle<AnimateGold> animateGem;
  Handle<Object> targetGold;
  Handle<Object> targetGem;
  /// The canvas that the coins fly on. It leaves the panel, to be in front of the paying window.
  Handle<Object> overlay;
  YARD_FIELDS(TopHomePanel, PanelScreen, gold, gem, animateGold, animateGem, targetGold, targetGem,
              overlay)

 private:
  void OnCreate() override;
  void OnStart() override { overlay->SetParent(&GetObject().Root()); }
};

}  // namespace yard
