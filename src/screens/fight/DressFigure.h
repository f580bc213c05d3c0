#pragma once

#include "core/Helpers.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

namespace yard {

/// Makes a figure of the fighter's skeleton this character, with no weapon or wings.
inline void DressFigure(SkeletonPlayer& figure, int characterId) {
  Skin skin("default");
  skin.Add(figure.Data().GetSkin(Helpers::GetSkinCharacter(characterId)));
  figure.SetSkin(std::move(skin));
}

}  // namespace yard
