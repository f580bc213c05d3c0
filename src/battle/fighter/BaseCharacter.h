#pragma once

#include "engine/scene/Object.h"

namespace yard {

class BaseCharacterDirection;
class SkeletonView;
class SpriteView;
class Template;
struct CharacterSkin;

/// Dresses a ragdoll from the match record (skin, weapon, wing and pet), has its wing heal it, and
/// turns it to face the way it is going.
class BaseCharacter final : public Component {
 public:
  void SetDataPlayer(int weaponId, int heroId, int petId, int wingId);
  /// Only the player's fighter changes weapons.
  void SetWeaponPlayer(int weaponId);
  void InitializeWing(int wingId);
  void ReplaceSprite(const CharacterSkin& skin);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SetMode();
  void SetPetEnemy();
  void SetWingEnemy();
  void Wear(int heroId);
  void CreatePet(int petId);
  void Heal();
  void Face(bool isLeft);

  bool isPlayer = false;
  Handle<BaseCharacterDirection> baseCharacterDirection;
  Handle<SkeletonView> wing;
  Handle<SpriteView> head, body, hip, armL, armR, handL, handR, legL, legR, footL, footR, skirt;
  /// By id. All are switched off in the template.
  std::vector<Handle<Object>> weapons;
  const Template* healingTemplate = nullptr;
  /// Seconds between two heals.
  float timeCooldownHealing = 0;
  YARD_FIELDS(BaseCharacter, Component, isPlayer, baseCharacterDirection, wing, head, body, hip,
              armL, armR, handL, handR, legL, legR, footL, footR, skirt, weapons, healingTemplate,
              timeCooldownHealing)

  /// The pictures under the fighter that turn with it: those on objects tagged "Mirrored".
  std::vector<Handle<Object>> mirrored;
  Handle<Object> currentWeapon;
  bool isActiveWing = false;
  float countHealing = 0;
};

}  // namespace yard
