/*
 * Plays the states of the home preview and marks which player is selected. Button presses and
 * display changes both end in SelectPlayer, which stores the id in the GameManager, where the
 * fighter previews read it, and then restyles both sides. The pet is handled apart: from the
 * profile on enabling, and from ChangePet events after that.
 */
#include "screens/previews/CharacterPanel.h"

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/animation/Tween.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace yard {
namespace {

constexpr float kSelectSeconds = 0.25f;

}  // namespace

YARD_COMPONENT(CharacterPanel)

void CharacterPanel::OnCreate() {
  buttonSelectPlayerOne->AddListener([this] { SelectPlayerOne(); });
  buttonSelectPlayerTwo->AddListener([this] { SelectPlayerTwo(); });
  RegisterListener(*this, EventID::ShowTwoPlayer, [this] { Display("ShowTwoPlayer"); });
  RegisterListener(*this, EventID::CloseTwoPlayer, [this] { Display("CloseTwoPlayer"); });
  RegisterListener(*this, EventID::ChangePet, [this](int petId) { SetDataPet(petId); });
}

void CharacterPanel::OnEnable() {
  Display("Idle");
  SetDataPet(GameManager::Instance().userData.petSelectedId);
}

void CharacterPanel::Display(std::string_view state) const {
  animator->Play(state);
  SelectPlayerOne();
}

void CharacterPanel::SelectPlayer(int playerId) const {
  GameManager::Instance().playerSelectedId = playerId;
  // Both sides are marked on each call, so the one that loses the selection goes back to its
  // deselected scale and sprite.
  Mark(*player1, *buttonSelectPlayerOne, playerId == 1);
  Mark(*player2, *buttonSelectPlayerTwo, playerId == 2);
}

void CharacterPanel::Mark(Object& player, const Button& button, bool isSelected) const {
  TweenScale(player, isSelected ? scaleSelected : scaleDeselected, kSelectSeconds);
  button.GetImage().sprite = isSelected ? buttonSelected : buttonDeselected;
}

// Finds the pet by its id, not by its position in the table. Without a match the skeleton is left
// as it was, under an inactive object.
void CharacterPanel::SetDataPet(int petId) const {
  const std::vector<Pet>& pets = GameManager::Instance().configPet.pets;
  const auto pet = std::ranges::find(pets, petId, &Pet::id);
  petSkeleton->GetObject().SetActive(pet != pets.end());
  if (pet != pets.end()) petSkeleton->SetSkeleton(pet->skeletonDataAsset);
}

}  // namespace yard
