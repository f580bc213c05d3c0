#pragma once

namespace yard {

class SkeletonPlayer;

/// Makes a figure of the fighter's skeleton this character, with no weapon or wings. It goes on
/// with what it is playing.
void DressFigure(SkeletonPlayer& view, int characterId);

// Each of these starts the view afresh, idling.

void ShowCharacter(SkeletonPlayer& view, int characterId);
void ShowPet(SkeletonPlayer& view, int petId);

}  // namespace yard
