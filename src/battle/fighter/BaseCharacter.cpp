/*
 * Fits a fighter out at the start, then runs its wing's healing and its facing each frame. OnStart
 * takes one of two paths: the player goes through SetDataPlayer, with the match's picks or the
 * tutorial set, and the enemy through SetMode. Both reach Wear, which looks up a skin by id and
 * puts its pictures on the body parts. InitializeWing sets isActiveWing once it finds the wing's
 * skin, and that flag lets OnFrame count down to a heal. The TryWeapon event can swap the player's
 * weapon later.
 */
#include "battle/fighter/BaseCharacter.h"

#include "battle/Sides.h"
#include "battle/match/BattleManager.h"
#include "battle/weapons/Weapon.h"
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/Helpers.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/SpriteView.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(BaseCharacter)

namespace {

constexpr int kNone = -1;
constexpr float kHealAmount = 10;
/// A push sideways below this leaves the fighter facing as it was.
constexpr float kTurningPush = 0.01f;
constexpr std::array kHenchmen{13, 14, 15};

/// What the player is lent for the tutorial.
constexpr int kTutorialWeapon = 21;
constexpr int kTutorialHero = 0;
constexpr int kTutorialPet = 1;
constexpr int kTutorialWing = 1;

}  // namespace

void BaseCharacter::OnCreate() {
  GetObject().ForEachInTree([this](Object& part) {
    if (part.tag == tags::kMirrored) mirrored.emplace_back(part);
  });
  RegisterListener(*this, EventID::TryWeapon, [this](int weaponId) { SetWeaponPlayer(weaponId); });
}

void BaseCharacter::OnStart() {
  const DataSceneManager& match = DataSceneManager::Instance();
  if (!isPlayer) {
    SetMode();
  } else if (GameManager::Instance().userData.isPlayTutorial) {
    // Taken when isPlayTutorial is set; while it is not, the tutorial set below is lent instead.
    SetDataPlayer(match.weaponPlayerId, match.playerId, match.petPlayerId, match.wingPlayerId);
  } else {
    SetDataPlayer(kTutorialWeapon, kTutorialHero, kTutorialPet, kTutorialWing);
  }
  // The first heal comes a full cooldown after the start, not at once.
  countHealing = timeCooldownHealing;
  Face(!isPlayer);
}

void BaseCharacter::SetDataPlayer(int weaponId, int heroId, int petId, int wingId) {
  wing->GetObject().SetActive(wingId != kNone);
  if (wingId != kNone) InitializeWing(wingId);
  SetWeaponPlayer(weaponId);
  Wear(heroId);
  if (petId != kNone) CreatePet(petId);
}

void BaseCharacter::SetMode() {
  const DataSceneManager& match = DataSceneManager::Instance();
  // A survival enemy gets only a random henchman's look here, and no weapon, pet or wing.
  if (match.modePlay == ModePlay::Survival) return Wear(GetRandom().Pick(kHenchmen));
  // An id outside the list throws std::out_of_range.
  weapons.at(match.weaponEnemyId)->SetActive(true);
  Wear(match.enemyId);
  SetPetEnemy();
  SetWingEnemy();
}

void BaseCharacter::SetPetEnemy() {
  const int petId = DataSceneManager::Instance().petEnemyId;
  const auto petCount = std::ssize(GameManager::Instance().configPetPrice.itemConfigs);
  // An id past the price table is passed over like kNone: with 4 rows, only 0 to 3 make a pet.
  if (petId != kNone && petId < petCount) CreatePet(petId);
}

void BaseCharacter::SetWingEnemy() {
  const int wingId = DataSceneManager::Instance().wingEnemyId;
  const auto wingCount = std::ssize(GameManager::Instance().configWingPrice.itemConfigs);
  wing->GetObject().SetActive(wingId != kNone);
  if (wingId != kNone && wingId < wingCount) InitializeWing(wingId);
}

void BaseCharacter::CreatePet(int petId) {
  BattleManager::Instance().CreatePet(petId, head->GetObject(), *baseCharacterDirection);
}

void BaseCharacter::InitializeWing(int wingId) {
  const auto& skins = wing->Data().skins;
  const auto skin = skins.find(Helpers::GetSkinWing(wingId));
  // Returns before isActiveWing is set, so a fighter whose wing has no matching skin does not
  // start healing.
  if (skin == skins.end()) return;
  wing->SetSkin(Skin("character-combined").Add(skin->second));
  wing->Play(0, "wing", Playback::Loop);
  isActiveWing = true;
}

void BaseCharacter::SetWeaponPlayer(int weaponId) {
  // Both fighters listen for TryWeapon, so the enemy has to ignore it here.
  if (!isPlayer) return;
  // There is no current weapon on the first call. Trying the one already in hand switches it off
  // and on again.
  if (currentWeapon) currentWeapon->SetActive(false);
  currentWeapon = weapons.at(weaponId);
  if (!currentWeapon) return;

  currentWeapon->SetActive(true);
  auto* weapon = currentWeapon->GetInChildren<Weapon>();
  BattleManager::Instance().playerWeapon = weapon;
  const DataSceneManager& match = DataSceneManager::Instance();
  if (weapon && match.modePlay == ModePlay::Survival && match.hasSurvivalAttack) {
    weapon->SkipWarmUp();
  }
}

void BaseCharacter::Wear(int heroId) {
  const CharacterSkin* skin = GameManager::Instance().configCharacterSkin.Find(heroId);
  if (!skin) throw ContentError("the skin table has no row {}", heroId);
  ReplaceSprite(*skin);
}

void BaseCharacter::ReplaceSprite(const CharacterSkin& skin) {
  head->sprite = skin.head;
  body->sprite = skin.body;
  hip->sprite = skin.hip;
  armL->sprite = armR->sprite = skin.arm;
  handL->sprite = handR->sprite = skin.hand;
  legL->sprite = legR->sprite = skin.leg;
  footL->sprite = footR->sprite = skin.foot;
  skirt->sprite = skin.skirt;
  // Some skins have no skirt picture, and the view is then switched off rather than left without a
  // sprite.
  skirt->SetEnabled(skin.skirt != nullptr);
}

void BaseCharacter::OnFrame() {
  if (isActiveWing) {
    countHealing -= Time().frameTime;
    if (countHealing <= 0) Heal();
  }
  const float push = baseCharacterDirection->direction.x;
  if (std::abs(push) >= kTurningPush) Face(push < 0);
}

void BaseCharacter::Heal() {
  GetWorld().Use<ObjectPool>().Spawn(*healingTemplate, body->GetObject().Position());
  // Health is not changed here: the event for this side carries the 10 points to whoever listens.
  PostEvent(*this, isPlayer ? EventID::PlayerRegenHealth : EventID::EnemyRegenHealth, kHealAmount);
  countHealing = timeCooldownHealing;
}

void BaseCharacter::Face(bool isLeft) {
  head->flipX = body->flipX = isLeft;
  for (const Handle<Object>& picture : mirrored) {
    const Vec2 scale = picture->LocalScale();
    // Sets the sign outright instead of flipping it, as this runs on every frame with a push. A
    // scale of -0.5 becomes 0.5 facing right and stays there on the next call.
    picture->SetLocalScale({std::copysign(scale.x, isLeft ? -1.0f : 1.0f), scale.y});
  }
}

}  // namespace yard
