/*
 * Draws one stage button from a table row and a star count, and passes presses on to `onSelected`.
 * That callback doubles as the unlocked flag: `SetData` reads it to choose the button's state and
 * face, so a later change does not show until `SetData` runs again.
 */
#include "screens/story/StageElement.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "screens/kit/PriceRow.h"

namespace yard {

YARD_COMPONENT(StageElement)

void StageElement::OnCreate() {
  buttonSelected->AddListener([this] { Selected(); });
}

void StageElement::SetData(const StageEnemy& row, int numberStar) {
  data = row;
  textStage->text = std::to_string(row.stage);
  ShowBoss();
  SetStar(numberStar);

  const Sprite* openFace = numberStar > 0 ? faceWon : faceNext;
  buttonSelected->interactable = static_cast<bool>(onSelected);
  face->sprite = onSelected ? openFace : faceLocked;
}

void StageElement::ShowBoss() const {
  const bool hasBoss = data.isBoss || data.isMiniBoss;
  frameBoss->SetActive(hasBoss);
  if (!hasBoss) return;
  // A row marked as both boss and mini-boss is drawn blue.
  flag->sprite = data.isMiniBoss ? flagBlue : flagRed;
  frame->sprite = data.isMiniBoss ? frameBlue : frameRed;
  avatarBoss->sprite = PriceRow(ItemType::Character, data.characterSkinId).avatar;
}

void StageElement::SetStar(int number) const {
  // With `number` 2, images 0 and 1 turn yellow and the rest grey.
  for (int i = 0; i < std::ssize(star); ++i) star[i]->sprite = i < number ? starYellow : starGrey;
}

void StageElement::Selected() {
  if (onSelected) onSelected(*this);
}

void StageElement::SetActiveSelected(bool isActive) const {
  highlight->SetActive(isActive);
  iconFight->SetActive(isActive);
}

}  // namespace yard
