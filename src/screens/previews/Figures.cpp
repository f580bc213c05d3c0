/*
 * Sets a skeleton view to a bare character or a pet: a character swaps only the skin, a pet the
 * whole skeleton.
 */
#include "screens/previews/Figures.h"

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

namespace yard {

namespace {

constexpr char kIdle[] = "idle";

}  // namespace

void DressFigure(SkeletonPlayer& view, int characterId) {
  view.SetSkin(view.Data().GetSkin(Helpers::GetSkinCharacter(characterId)));
}

void ShowCharacter(SkeletonPlayer& view, int characterId) {
  DressFigure(view, characterId);
  view.Play(0, kIdle, Playback::Loop);
}

void ShowPet(SkeletonPlayer& view, int petId) {
  // Names kept from a former skeleton need not exist in the pet's, so both lists are replaced
  // before it is set.
  view.skins.clear();
  view.animations = {kIdle};
  view.SetSkeleton(GameManager::Instance().configPet.pets.at(petId).skeletonDataAsset);
}

}  // namespace yard
