/*
 * Checks how long electric shots stiffen what they hit, what they leave alone, and what undoes the
 * stiffness. Shots are spawned for player one at a far-off spot, moved onto the target for a
 * single step and moved away again, so the moment of contact is exact. A strike therefore uses one
 * step itself, and the 74 steps expected afterwards are counted from its end.
 */
#include "battle/Sides.h"
#include "battle/props/Teleportable.h"
#include "battle/weapons/electric/ElectricBall.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/ObjectPool.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

constexpr const char* kBall = "Weapons/Lance/Ball";
constexpr const char* kLightning = "Weapons/LightSaber/Lightning";
/// Where a shot waits, clear of everything, until the test sends it in.
constexpr Vec2 kAside{0, 40};

/// Shots of player one's that freeze the other fighter.
class FreezeTest : public ArenaTest {
 protected:
  void SetUp() override {
    BeginStandOff();
    // Far more health than the shots take, so a test that strikes repeatedly measures the freeze
    // and not a knockout.
    Right().Health().currentHealth = 1e6;
  }

  Object& Shoot(const char* name) {
    const auto& source = GetWorld().GetResources().Load<Template>(name);
    Object& shot = *SpawnFor(Left().Controller(), source, {.position = kAside});
    // Only a shot with an ElectricBall needs its owner set here. For others Get gives null and the
    // step is skipped.
    if (auto* ball = shot.Get<ElectricBall>()) ball->baseCharacterDirection = Left().Controller();
    return shot;
  }

  /// Sends a shot through the other fighter's hip, and back out at once.
  void Strike(Object& shot) {
    shot.Teleport(Right().Part("Hip").Position());
    // One step is enough for the contact to register. Leaving right after it keeps the same shot
    // from touching again.
    Steps(1);
    shot.Teleport(kAside);
  }

  static bool IsStiff() {
    return Right().Part("Head").Require<Body>().GetConstraints() == Constraints::FreezeRotation;
  }

  /// Steps until the other fighter can turn again; `most` if it never does.
  int StepsUntilLoose(int most = 300) {
    int steps = 0;
    for (; steps < most && IsStiff(); ++steps) Steps(1);
    return steps;
  }
};

TEST_F(FreezeTest, AHitLateInAShotsFlightHoldsForItsFullTimeAfterTheShotIsGone) {
  for (const char* name : {kBall, kLightning}) {
    SCOPED_TRACE(name);
    Object& shot = Shoot(name);
    // Most of the shot's flight passes first, so it is gone before the freeze ends and cannot be
    // what lets the fighter go.
    Steps(100);
    Strike(shot);
    ASSERT_TRUE(IsStiff());
    EXPECT_EQ(StepsUntilLoose(), 74);
    EXPECT_FALSE(shot.IsActive());
  }
}

TEST_F(FreezeTest, EachFreezeHoldsForItsFullTimeWhicheverShotCameFirst) {
  const struct {
    const char* first;
    const char* second;
  } cases[] = {{kBall, kLightning}, {kLightning, kBall}, {kBall, kBall}};
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(fmt::format("{} then {}", first, second));
    Strike(Shoot(first));
    // The second hit lands inside the first freeze, which would have only 43 steps left after it
    // (74 less 30 and less the strike's own). The expected 74 show that the newer freeze counts in
    // full.
    Steps(30);
    Strike(Shoot(second));
    EXPECT_EQ(StepsUntilLoose(), 74);
    // Clears the shots of this case away before the next one begins.
    Steps(120);
  }
}

TEST_F(FreezeTest, ALightningStrikesAgainOnlyOnceItsCountHasRunOut) {
  Object& shot = Shoot(kLightning);
  Strike(shot);
  Steps(73);
  ASSERT_TRUE(IsStiff());
  // The strike's own step is the 74th, on which the freeze ends. The contact made on it must not
  // start a new one.
  Strike(shot);  // On the step that lets go.
  EXPECT_FALSE(IsStiff());
  Steps(1);
  Strike(shot);
  EXPECT_TRUE(IsStiff());
}

TEST_F(FreezeTest, ABallThatTouchesTheFloorStiffensWhatIsLooseInItsMapButTheFighters) {
  Object* floor = nullptr;
  for (Object* root : GetWorld().Roots()) {
    root->ForEachInTree([&](Object& object) {
      // Keeps the first match, since later ones fail the test for a null floor.
      if (!floor && object.name == "Ground" && object.GetLayer() == layers::kGround)
        floor = &object;
    });
  }
  ASSERT_TRUE(floor && floor->Parent());
  // A child of the floor's parent, so that it belongs to the same map as the floor that the ball
  // will touch.
  Object& swing = GetWorld().CreateObject("Swing", floor->Parent());
  swing.SetPosition(kAside + Vec2{10, 0});
  // Without gravity the body stays in the air, far from the ball, so only the floor contact can
  // stiffen it.
  const Body& body = swing.Add<Body>([](Body& added) { added.gravityScale = 0; });
  Object& loose = GetWorld().CreateObject("Loose", floor->Parent());
  loose.SetPosition(kAside + Vec2{-10, 0});
  const Body& teleportable = loose.Add<Body>([](Body& added) { added.gravityScale = 0; });
  loose.Add<Teleportable>();

  Object& ball = Shoot(kBall);
  ball.Teleport(floor->Position() + Vec2{0, -2});
  Steps(1);
  ball.Teleport(kAside);
  EXPECT_EQ(body.GetConstraints(), Constraints::FreezeRotation);
  // The second body differs by its Teleportable, which must keep it loose.
  EXPECT_EQ(teleportable.GetConstraints(), Constraints::None);
  EXPECT_FALSE(IsStiff());
  int steps = 0;
  for (; steps < 300 && body.GetConstraints() != Constraints::None; ++steps) Steps(1);
  EXPECT_EQ(steps, 74);
}

TEST_F(FreezeTest, AFighterOrWeaponSwitchedOffWhileFrozenComesBackLoose) {
  for (const bool isWeapon : {false, true}) {
    SCOPED_TRACE(isWeapon ? "weapon" : "fighter");
    Strike(Shoot(kBall));
    ASSERT_TRUE(IsStiff());
    Object& part = isWeapon ? Right().HeldWeapon().GetObject() : Right().Root();
    part.SetActive(false);
    Steps(1);
    part.SetActive(true);
    // Gathers the names of bodies left stiff, so that a failure tells which parts they are.
    std::string stiff;
    part.ForEach<Body>([&](const Body& body) {
      if (body.GetConstraints() != Constraints::None) stiff += body.GetObject().name + " ";
    });
    EXPECT_EQ(stiff, "");
    Steps(100);
  }
}

}  // namespace
}  // namespace yard
