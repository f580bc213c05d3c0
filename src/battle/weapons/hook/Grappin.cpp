#include "battle/Countdown.h"
#include "battle/Sides.h"
#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

/// A grappling hook. The weapon's own body is the hook's head: it is thrown from the glove, anchors
/// where it strikes, and draws its holder in along the chain.
class Grappin final : public Weapon {
 public:
  void DoActiveSkill() override {
    isChooseDirection = false;
    if (!isGrab) return;
    BeginSkill(0);
    PlaySound(SoundName::Hit);
    timeGrab = kFlightSteps;
    myRigid->linearDrag = 0;
    myRigid->angularDrag = 1;
    SetHookOut(true);
    GetObject().SetRotation(glove->Rotation());
    GetObject().Teleport(glove->Position());
    myRigid->AddImpulse(powerDirection * (shoot * kThrow));
  }

 private:
  /// How long the hook stays out: after the throw, and after it has anchored.
  static constexpr int kFlightSteps = 60;
  static constexpr int kHoldSteps = 200;
  static constexpr int kPullStepsPerUnit = 100;
  static constexpr float kThrow = 1.2f;
  static constexpr float kAnchorDrag = 100;
  static constexpr float kAnchorAngularDrag = 50;

  /// Lengths of chain: below the first the hook is put back, and above the second its head gives.
  static constexpr float kArrived = 2;
  static constexpr float kLongChain = 5;
  static constexpr float kHeadGive = 0.25f;

  static bool IsAnchorage(const Object& object) {
    return object.tag == tags::kGround || object.tag == tags::kWeapon || object.tag == "Blue" ||
           object.tag == "Red" || layers::kFighters.Contains(object.GetLayer());
  }

  void OnEnable() override { PutBack(); }

  void OnStart() override {
    Weapon::OnStart();
    glove->GetObject().Require<CharacterDamageController>().SetStats(GetWeaponStats());
  }

  void OnStep() override {
    CountStep();
    const Vec2 toHand = handLeft->Position() - myRigid->Position();
    distance = toHand.Length();
    ReadAim();
    PullTowardsAim(*myRigid, speed);
    DetectReleaseWhenReady();
    if (!isGrab) isChooseDirection = false;
    if (FireInMidStep()) return;

    if (--countGrab <= 0) {
      PullTowardsAim(*glove, force);
    } else {
      Reel(toHand.Normalized());
    }
    if (CountDown(timeGrab)) PutBack();
  }

  void OnLateFrame() override {
    if (!isGrab) spriteHookShoot->SetRotation((myRigid->Position() - handLeft->Position()).Angle());
  }

  void OnContact(const Contact& contact) override {
    const Object& struck = contact.OtherObject();
    if (IsAnchorage(struck)) Anchor();
    if (struck.tag.empty()) PutBack();
  }

  void Anchor() {
    timeGrab = kHoldSteps;
    if (countGrab >= 0) return;
    countGrab = static_cast<int>(std::lrint(distance)) * kPullStepsPerUnit;
    myRigid->linearDrag = kAnchorDrag;
    myRigid->angularDrag = kAnchorAngularDrag;
    GetWorld().Use<ObjectPool>().Spawn(*anchorEffect, myRigid->Position());
  }

  void Reel(Vec2 toHand) {
    if (!isGrab && distance > 0) {
      handLeft->MoveBy(toHand * (speed * std::log(distance) * kStepLength));
      if (distance > kLongChain) myRigid->MoveBy(toHand * (-speed * kHeadGive * kStepLength));
    }
    if (distance < kArrived) PutBack();
  }

  void PutBack() {
    SetHookOut(false);
    countGrab = 0;
  }

  void SetHookOut(bool isOut) {
    isGrab = !isOut;
    glove->GetObject().Require<Collider>().SetEnabled(!isOut);
    hookStatic->SetActive(!isOut);
    myRigid->SetConstraints(isOut ? Constraints::None : Constraints::FreezeAll);
    colliderHookShoot->SetEnabled(isOut);
    spriteHookShoot->SetActive(isOut);
    chain->SetActive(isOut);
  }

  Handle<Body> handLeft;
  Handle<Body> glove;
  /// The hook as it rests on the glove.
  Handle<Object> hookStatic;
  Handle<Collider> colliderHookShoot;
  Handle<Object> spriteHookShoot;
  Handle<Object> chain;
  const Template* anchorEffect = nullptr;
  /// Of the pull. Below zero it draws the hand and the head together.
  float speed = 0;
  /// The throw's impulse.
  float shoot = 0;
  YARD_FIELDS(Grappin, Weapon, handLeft, glove, hookStatic, colliderHookShoot, spriteHookShoot,
              chain, anchorEffect, speed, shoot)

  /// Whether the hook is back on the glove.
  bool isGrab = true;
  /// From the head to the hand.
  float distance = 0;
  /// Steps left of the pull, and until the hook is put back.
  int countGrab = 0;
  int timeGrab = 0;
};

YARD_COMPONENT(Grappin)

}  // namespace yard
