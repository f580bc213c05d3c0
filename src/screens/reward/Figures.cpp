/*
 * Sets up a skeleton view for a character or a pet, playing its idle animation. A character is
 * chosen by skin, a pet by its own skeleton.
 */
#include "screens/reward/Figures.h"

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

namespace yard {

constexpr char kIdle[] = "idle";

void ShowCharacter(SkeletonPlayer& view, int characterId) {
  view.skins = {Helpers::GetSkinCharacter(characterId)};
  view.animations = {kIdle};
  view.Initialise();
}

void ShowPet(SkeletonPlayer& view, int petId) {
  // Without this, a character's skin would stay set for the pet's skeleton.
  view.skins.clear();
  view.animations = {kIdle};
  view.SetSkeleton(GameManager::Instance().configPet.pets.at(petId).skeletonDataAsset);
}

}  // namespace yard
