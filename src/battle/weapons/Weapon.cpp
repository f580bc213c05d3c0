/*
 * Turns a stick's or the computer's aim into a pull on the weapon and, once let go, into a request
 * for its skill. ReadAim sets the direction, DetectRelease arms on a push and raises the request
 * on release, and one of the Fire methods starts the skill, where BeginSkill clears the request.
 * The flags carry over between steps, so DetectRelease must come after ReadAim to judge the
 * current aim.
 */
#include "battle/weapons/Weapon.h"

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "core/UtilityGame.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ContentError.h"
#include "engine/ui/controls/Joystick.h"

namespace yard {
namespace {

constexpr float kComputerPush = 0.25f;
constexpr float kArmingPush = 0.2f;

}  // namespace

const WeaponStats& Weapon::GetWeaponStats() const {
  const WeaponStats* stats = GameManager::Instance().configWeaponStats.GetWeaponStats(id);
  if (!stats) throw ContentError("the weapon table has no row {}", id);
  return *stats;
}

bool Weapon::IsWarm() const { return countFirstTimeActive > UtilityGame::CountFirstTimeActive; }

void Weapon::SkipWarmUp() {
  // IsWarm asks for more than the threshold, hence the + 1. Taking the maximum keeps a count that
  // is already higher.
  countFirstTimeActive = std::max(countFirstTimeActive, UtilityGame::CountFirstTimeActive + 1);
}

void Weapon::OnCreate() { PlayerOneOrTwo = !baseCharacterDirection->IsPlayerOne(); }
void Weapon::OnStart() { damageController->SetStats(GetWeaponStats()); }

void Weapon::OnDisable() {
  ghost.Leave();
  myRigid->SetConstraints(Constraints::None);
}

void Weapon::CountStep() {
  ++countFirstTimeActive;
  --timeCooldown;
}

void Weapon::PullTowardsAim(Body& body, float strength) const {
  body.AddForce(direction * (strength * kStepLength));
}

Vec2 Weapon::RawAim() {
  if (PlayerOneOrTwo && DataSceneManager::Instance().modePlay != ModePlay::TwoPlayer) {
    // Returns before `JoystickOnZero` is set, so a person's touch on a stick does not hold up the
    // computer's release.
    return baseCharacterDirection->direction * kComputerPush;
  }
  JoystickOnZero = GetWorld().Use<Joysticks>().IsTouch();
  return GetWorld().Use<Joysticks>().Axes(PlayerOneOrTwo ? NameConstants::RightJoystick
                                                         : NameConstants::LeftJoystick);
}

void Weapon::ReadAim(bool keepsItsCourse) {
  direction = RawAim().Normalized();
  if (!direction.IsZero() && !keepsItsCourse) powerDirection = direction;
}

void Weapon::DetectRelease(bool mayArm) {
  if (mayArm && direction.Length() > kArmingPush) isCompleteCooldown = true;
  // A centred stick that is still touched is not a release, and the weapon stays armed. Clearing
  // the arming makes one push yield one request.
  if (direction.IsZero() && isCompleteCooldown && !JoystickOnZero) {
    isCompleteCooldown = false;
    isChooseDirection = true;
  }
}

void Weapon::DetectReleaseWhenReady() {
  // A cool-down of 200 begun at the end of a step reaches 0 on the 200th CountStep after it. The
  // counter runs on below 0, so the test cannot be for equality.
  if (timeCooldown <= 0) DetectRelease(IsWarm());
}

bool Weapon::FiresOnRelease() const {
  return PlayerOneOrTwo || DataSceneManager::Instance().settingHandPlay == SettingHandPlay::OneHand;
}

void Weapon::FireAtEndOfStep() {
  if (isChooseDirection && FiresOnRelease()) DoActiveSkill();
}

bool Weapon::FireInMidStep() {
  // Read before firing, because BeginSkill clears the request. When FiresOnRelease holds the skill
  // back, the request stays up and later steps end here too.
  const bool endsStep = isChooseDirection && !PlayerOneOrTwo;
  FireAtEndOfStep();
  return endsStep;
}

void Weapon::BeginSkill(int cooldown) {
  isChooseDirection = false;
  timeCooldown = cooldown;
  ++skillsUsed;
}

void Weapon::Shove(float speed) const { myRigid->MoveBy(powerDirection * (speed * kStepLength)); }

float Weapon::SkillDamage(size_t entry) const { return GetWeaponStats().damageSkill.at(entry); }

Shot Weapon::ShotFromHere(Vec2 impulse, std::optional<float> damage) const {
  return {GetObject().Position(), GetObject().Rotation(), impulse, damage};
}

Handle<Object> Weapon::Spawn(const Template& source, const Shot& shot) const {
  return SpawnFor(*baseCharacterDirection, source, shot);
}

void Weapon::Launch(Body& shot, Vec2 impulse) const {
  Object& object = shot.GetObject();
  // A shot still active from an earlier launch is switched off before it is placed; the impulse
  // comes last, when it is active at the new pose.
  object.SetActive(false);
  object.SetPositionAndRotation(GetObject().Position(), GetObject().Rotation());
  object.SetActive(true);
  shot.AddImpulse(impulse);
}

void Weapon::PlaySound(SoundName sound) { AudioClipManager::Instance().PlaySound(sound); }

}  // namespace yard
