/*
 * Keeps a pet near its owner's head. Follow sets the head and owner, and until then OnFrame moves
 * nothing. After that each frame turns the pet towards the head, then lets it idle, wait or run by
 * its distance.
 */
#include "battle/fighter/PetController.h"

#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(PetController)

namespace {

constexpr float kNearEnough = 3;

}  // namespace

int PetController::IdOf(const Template& pet) {
  // Read straight from the template, so the id can be had without spawning the pet.
  const std::optional<Json> fields = pet.Root().Find("PetController");
  const std::optional<Json> id = fields ? fields->Find("id") : std::nullopt;
  if (!id) throw ContentError("{} gives its pet no id", pet.Path());
  return static_cast<int>(id->AsInteger());
}

void PetController::Follow(Object& head, BaseCharacterDirection& owner) {
  target = head;
  playerDirection = owner;
  GetObject().SetPosition(head.Position() + offset * Vec2{owner.IsPlayerOne() ? -1.0f : 1.0f, 1});
}

void PetController::SetAnimation(AnimationPet anim) {
  // Asking for the animation already playing returns here, so calling this each frame does not
  // restart the loop.
  if (std::exchange(currentAnimation, anim) == anim) return;
  if (anim == AnimationPet::None) throw std::out_of_range("anim");
  skeletonAnimation->Play(0, anim == AnimationPet::Run ? "move" : "idle", Playback::Loop);
}

void PetController::OnFrame() {
  // An owner standing still counts as going left, which puts the pet's place on the right.
  if (playerDirection) offset.x = playerDirection->direction.x > 0 ? -1 : 1;
  if (!target) return;

  Object& pet = GetObject();
  const Vec2 toTarget = target->Position() - pet.Position();
  if (facingRight ? toTarget.x < 0 : toTarget.x > 0) {
    facingRight = !facingRight;
    pet.SetLocalScale(pet.LocalScale() * Vec2{-1, 1});
  }

  if (toTarget.Length() < kNearEnough) {
    // Refilled on each near frame, so with a delay of 2 the pet lets the head stay 3 or more units
    // away for two seconds before it runs.
    countDelay = delayMove;
    SetAnimation(AnimationPet::Idle);
  } else if (countDelay > 0) {
    countDelay -= Time().frameTime;
  } else {
    SetAnimation(AnimationPet::Run);
    pet.SetPosition(
        MoveTowards(pet.Position(), target->Position() + offset, speed * Time().frameTime));
  }
}

}  // namespace yard
