#pragma once

namespace yard {

class SkeletonPlayer;

/// Each makes the view show that prize, idling.
void ShowCharacter(SkeletonPlayer& view, int characterId);
void ShowPet(SkeletonPlayer& view, int petId);

}  // namespace yard
