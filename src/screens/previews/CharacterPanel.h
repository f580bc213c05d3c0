#pragma once

#include "engine/animator/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "engine/ui/screens/Screen.h"

namespace yard {

/// The fighters and the pet of the home screen. With two players, it decides whose loadout the
/// inventory edits.
class CharacterPanel : public PanelScreen {
 public:
  Handle<Object> player1;
  Handle<Object> player2;
  Handle<Button> buttonSelectPlayerOne;
  Handle<Button> buttonSelectPlayerTwo;
  const Sprite* buttonSelected = nullptr;
  const Sprite* buttonDeselected = nullptr;
  Vec2 scaleSelected{1, 1};
  Vec2 scaleDeselected{1, 1};
  /// With the states "Idle", "ShowTwoPlayer" and "CloseTwoPlayer".
  Handle<Animator> animator;
  Handle<UiSkeleton> petSkeleton;
  YARD_FIELDS(CharacterPanel, PanelScreen, player1, player2, buttonSelectPlayerOne,
              buttonSelectPlayerTwo, buttonSelected, buttonDeselected, scaleSelected,
              scaleDeselected, animator, petSkeleton)

  void SelectPlayerOne() const { SelectPlayer(1); }
  void SelectPlayerTwo() const { SelectPlayer(2); }
  /// Hides the pet for an id without one, such as -1.
  void SetDataPet(int petId) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { animator->Play("CloseTwoPlayer"); }

  /// Every display begins with player one selected, so neither is left shrunken.
  void Display(std::string_view state) const;
  void SelectPlayer(int playerId) const;
  void Mark(Object& player, const Button& button, bool isSelected) const;
};

}  // namespace yard
