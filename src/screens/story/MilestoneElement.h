#pragma once

#include "data/tables/ConfigStageMilestone.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

/// A chest on the story map's star bar, which opens once enough stars have been won.
class MilestoneElement : public Component {
 public:
  Handle<Object> iconMilestone;
  Handle<Label> textNumberStar;
  Handle<Button> buttonClaim;
  /// Shown while it can be claimed.
  Handle<Object> fx;
  /// Shown in place of the icon afterwards.
  Handle<Object> iconClaimed;
  YARD_FIELDS(MilestoneElement, Component, iconMilestone, textNumberStar, buttonClaim, fx,
              iconClaimed)

  void SetData(const StageMilestone& row);

 private:
  void OnCreate() override;

  /// What the profile records as claimed.
  int Index() const { return GetObject().SiblingIndex(); }
  bool IsClaimed() const;
  bool CanClaim() const;
  void Claim();
  void UpdateView() const;
  void AnimationClaim() const;
  void StopAnimation() const;

  StageMilestone data;
};

}  // namespace yard
