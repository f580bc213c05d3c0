/*
 * Checks the skills of the close-range weapons one by one, with player one holding the weapon and
 * player two as the target. A test arms a weapon, triggers it with a stick flick and counts steps
 * until some visible state changes: a layer, a constraint, an active child or a spawned object.
 * Many expected values are exact step counts, so an extra step inside a helper shifts them. Where
 * the power that comes up is not chosen by the test, it repeats the use until the powers it looks
 * for have been seen.
 */
#include <set>

#include "battle/Sides.h"
#include "battle/props/Teleportable.h"
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/physics/Hinge.h"
#include "engine/render/views/SpriteView.h"
#include "engine/scene/ObjectPool.h"
#include "support/SkillTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

/// Reads a weapon's aim pull, which only weapons may.
struct Pull : Weapon {
  // Naming the member through Pull gives access to it, yet the pointer has the type of a Weapon
  // member, so it applies to a weapon that is not a Pull.
  static float Of(const Weapon& weapon) { return weapon.*&Pull::force; }
};

class CloseRangeTest : public SkillTest {
 protected:
  void Use(Vec2 aim = {1, 0}) { Flick(NameConstants::LeftJoystick, aim, 3); }

  /// How many steps it takes; `most` if it does not happen.
  int StepsUntil(FunctionRef<bool()> holds, int most = 400) {
    // The condition is tested before each step, so one that already holds gives 0. A result equal
    // to `most` can also mean that it came true on the very last step.
    int steps = 0;
    for (; steps < most && !holds(); ++steps) Steps(1);
    return steps;
  }

  static bool IsStiff(const Object& part) {
    // Compares the whole constraint value, so a body that is also held in position would not count
    // as stiff.
    return part.Require<Body>().GetConstraints() == Constraints::FreezeRotation;
  }
  static bool IsGhost() { return Left().Part("Head").GetLayer() == layers::kGhost; }
  // The hip goes 0.8 below the given place, which puts the place itself on the upper body.
  static void StandOpponentAt(Vec2 place) { Right().MoveHipTo(place - Vec2{0, 0.8f}); }
};

TEST_F(CloseRangeTest, TheSabersJoinAndPartOnEachUse) {
  Arm(kLightSaber);
  const Object& main = Left().Part("Weapons/LightSaber/Main");
  const Object& other = Left().Part("Weapons/LightSaber/Other");
  // The first use joins the sabers, the second parts them and the third joins them again, so both
  // directions are covered. Joined, the second saber is off and the main one swings up to 180
  // degrees instead of 90.
  for (const bool isDouble : {true, false, true}) {
    Use();
    EXPECT_EQ(other.IsActive(), !isDouble);
    EXPECT_EQ(main.Require<Hinge>().maxAngle, isDouble ? 180 : 90);
    EXPECT_EQ(main.Require<BoxCollider>().offset.y > 0, isDouble);
    EXPECT_LT(Left().JointGap(), 0.3);
    Steps(40);
  }
}

TEST_F(CloseRangeTest, TheSaberKeepsAChargedPowerAndSendsItAlongTheAim) {
  Arm(kLightSaber);
  const Object& lightning = Left().Part("Weapons/LightSaber/Main/LightningCharge");
  const Object& punch = Left().Part("Weapons/LightSaber/Main/PunchCharge");
  const auto isCharged = [&] { return lightning.IsActive() || punch.IsActive(); };
  const Vec2 aim = Vec2::FromAngle(150);

  // The test does not choose which power charges. The set ignores one that comes up twice, so the
  // rounds go on until both have been fired.
  for (std::set<std::string> seen; seen.size() < 2;) {
    ASSERT_LT(StepsUntil(isCharged, 5000), 5000);
    const std::string power = lightning.IsActive() ? "Lightning" : "Punch";
    // A long wait before the use shows that the charge stays until it is spent.
    Steps(300);
    Use(aim);
    EXPECT_FALSE(isCharged());
    ASSERT_EQ(Spawned(power).size(), 1);
    EXPECT_NEAR(Spawned(power)[0]->Require<Body>().Velocity().Angle(), aim.Angle(), 2);
    seen.insert(power);
  }
}

TEST_F(CloseRangeTest, LightningFreezesOnlyTheOtherSideFor74Steps) {
  Arm(kLightSaber);
  // A Teleportable part is exempt from the freeze. The foot carries one here, so it must stay
  // loose while the head stiffens.
  Right().Part("Foot_L").Add<Teleportable>();
  const auto strike = [&](const FighterProbe& fighter) {
    // Spawned for player one whoever is struck, so a strike on player one tests that the owner's
    // own lightning spares him.
    SpawnFor(Left().Controller(),
             GetWorld().GetResources().Load<Template>("Weapons/LightSaber/Lightning"),
             {.position = fighter.Part("Hip").Position()});
    Steps(1);
  };
  strike(Left());
  EXPECT_FALSE(IsStiff(Left().Part("Head")));

  strike(Right());
  EXPECT_FALSE(IsStiff(Right().Part("Foot_L")));
  // The strike has already run one step, so the head comes loose 75 steps after the spawn.
  EXPECT_EQ(StepsUntil([] { return !IsStiff(Right().Part("Head")); }), 74);
}

TEST_F(CloseRangeTest, AReusedBallFreezesWhoeverItTouchesForLongerThanItLasts) {
  BeginStandOff({.left = kLance, .right = kLance});
  // The second round swaps the roles. A ball that comes back out of the pool must then spare its
  // new owner and freeze the fighter who threw it before.
  for (const bool byLeft : {true, false}) {
    const FighterProbe owner = byLeft ? Left() : Right();
    const FighterProbe victim = byLeft ? Right() : Left();
    Flick(byLeft ? NameConstants::LeftJoystick : NameConstants::RightJoystick, {0, 1}, 3);
    Object& ball = *Spawned("Ball").at(0);
    ball.Teleport(victim.Part("Hip").Position());
    Steps(5);
    EXPECT_TRUE(IsStiff(victim.Part("Head")));
    EXPECT_FALSE(IsStiff(owner.Part("Head")));
    EXPECT_LT(victim.Health().currentHealth, HealthBar::kMaxHealth);

    // The ball goes back to the pool early, so the rest of the freeze has to run without it.
    GetWorld().Use<ObjectPool>().Despawn(ball);
    EXPECT_TRUE(IsStiff(victim.Part("Head")));
    Steps(75);
    EXPECT_FALSE(IsStiff(victim.Part("Head")));
  }
}

TEST_F(CloseRangeTest, TheAxeLeapsAndItsSlamSetsOffImpacts) {
  Arm(kAxe);
  const Object& hip = Left().Part("Hip");
  const float standing = hip.Position().y;
  const auto hasImpact = [&] { return !Spawned("Impact").empty(); };
  Use();
  // The cap equals the expected count: no impact may appear in the first 25 steps, while the
  // fighter is still rising.
  EXPECT_EQ(StepsUntil(hasImpact, 25), 25);
  EXPECT_GT(hip.Position().y, standing + 2);
  const int slam = StepsUntil(hasImpact);
  EXPECT_LT(slam, 60);
  // The stiffness ends 120 steps after the use, whenever the slam came. A slam 30 steps into the
  // second count leaves 65 for the last one.
  EXPECT_EQ(25 + slam + StepsUntil([&] { return !IsStiff(hip); }), 120);

  Steps(170);
  // A plain drop from a height, with no skill running, must not set off an impact.
  Left().MoveHipTo({0, 8});
  EXPECT_EQ(StepsUntil(hasImpact, 100), 100);
}

TEST_F(CloseRangeTest, TheSpearSlidesToAndFroAndComesBack) {
  Arm(kSpear);
  const Object& spear = Left().Part("Weapons/Spear");
  // Held by reference, so the lambda below reads the anchor as it is on each step.
  const Vec2& grip = spear.Require<Hinge>().anchor;
  Use();
  int strokes = 0;
  bool wasOut = false;
  const int steps = StepsUntil([&] {
    const bool isOut = grip.y > 0.65f;
    // Adds one only on the step where the grip passes 0.65 outward. Heights of 0.5, 0.7, 0.8, 0.6
    // and 0.7 make two strokes.
    strokes += isOut && !wasOut;
    wasOut = isOut;
    return !IsStiff(spear);
  });
  EXPECT_EQ(steps, 70);
  EXPECT_GE(strokes, 5);
  EXPECT_EQ(grip, (Vec2{0, -0.1f}));
}

TEST_F(CloseRangeTest, TheKatanaBurnsAndItsDragonFliesToTheAimedSide) {
  Arm(kKatana);
  const Object& fire = Left().Part("Weapons/Katana/Fire");
  for (const Vec2 aim : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
    Use(aim);
    const Object& dragon = *Spawned("Dragon").at(0);
    const float start = dragon.Position().x;
    EXPECT_EQ(StepsUntil([&] { return !fire.IsActive(); }), 148);
    // The sign turns a flight to the left into a positive distance. An aim straight up has x of 0
    // and so counts as a flight to the right.
    EXPECT_GT((dragon.Position().x - start) * (aim.x < 0 ? -1 : 1), 20);
    Steps(230);
  }
}

TEST_F(CloseRangeTest, FireModeGivesThePullBackWhenItBurnsOutOrIsSwappedOut) {
  Arm(kKatana);
  const Weapon& katana = Left().HeldWeapon();
  const float cold = Pull::Of(katana);
  Use();
  EXPECT_EQ(Pull::Of(katana), 10 * cold);
  Steps(380);
  EXPECT_EQ(Pull::Of(katana), cold);

  Use();
  ASSERT_GT(Pull::Of(katana), cold);
  // Swapping in the middle of the fire must give the pull back at once, not when the fire would
  // have burned out.
  PostEvent(Battle(), EventID::TryWeapon, kAxe);
  EXPECT_EQ(Pull::Of(katana), cold);
  PostEvent(Battle(), EventID::TryWeapon, kKatana);
  // Held again, the katana must keep its cold pull: the old fire may neither go on nor give the
  // pull back a second time.
  Steps(160);
  EXPECT_EQ(Pull::Of(katana), cold);
}

TEST_F(CloseRangeTest, TheFourthShurikenIsAFireChargeThatGivesBackOnlyAWingThatWasThere) {
  Arm(kShuriken);
  Object& wing = Left().Part("Body/Back/Wing");
  const Object& shuriken = Left().Part("Weapons/Shuriken");
  for (const bool hasWing : {true, false}) {
    wing.SetActive(hasWing);
    // Three stars come first, each with the charge still unlit. After the third the charge lights
    // up, and the next use is the fire charge.
    for (int star = 0; star < 3; ++star) {
      EXPECT_FALSE(Left().Part("Weapons/Shuriken/Charge").IsActive());
      Use({0, 1});
      EXPECT_EQ(Spawned("Star").size(), 1);
      Steps(70);
    }
    EXPECT_TRUE(Left().Part("Weapons/Shuriken/Charge").IsActive());

    Use();
    EXPECT_EQ(Left().Part("Head").Require<SpriteView>().color.a, 0);
    EXPECT_FALSE(wing.IsActive() || shuriken.Require<Collider>().IsRunning());
    EXPECT_EQ(StepsUntil([] { return !IsGhost(); }), 118);
    // The charge hides the wing, and its end restores what was there before. A fighter without a
    // wing must not gain one.
    EXPECT_EQ(wing.IsActive(), hasWing);
    EXPECT_TRUE(shuriken.Require<Collider>().IsRunning());
    Steps(10);
  }
}

TEST_F(CloseRangeTest, TheScytheStaysSolidWhileItsRingCutsAndClosesIn) {
  Arm(kScythe);
  const Object& ring = Left().Part("Weapons/Scythe/Ring");
  Use();
  StandOpponentAt(ring.Position() + Vec2{-4.5f, 2});
  // The holder turns ghost during the skill, but the blade's picture has to stay on the attack
  // layer.
  EXPECT_EQ(Left().Part("Weapons/Scythe/Blade/Look/Picture").GetLayer(), layers::kPlayerAttack);
  Steps(5);
  EXPECT_LT(Right().Health().currentHealth, kDummyHealth);
  // With the 5 steps above, the ghost ends 50 steps after the use, and 50 more see the ring gone.
  EXPECT_EQ(StepsUntil([] { return !IsGhost(); }), 45);
  EXPECT_NEAR(ring.Require<CircleCollider>().radius, 7, 0.01);
  Steps(50);
  EXPECT_FALSE(ring.IsActive());
}

TEST_F(CloseRangeTest, TheGuitarOpensWithItsLaserBlockAndEveryPowerHurts) {
  Arm(kGuitar);
  const Object& guitar = Left().Part("Weapons/Guitar/Instrument");
  const Object& block = Left().Part("Weapons/Guitar/LaserBlock");
  std::set<std::string> seen;
  for (int use = 0; use < 30 && seen.size() < 3; ++use) {
    Left().MoveHipTo({0, 2.2f});
    Right().MoveHipTo({-12, 2.2f});
    Steps(160);
    Use();
    // The speaker is told by elimination: neither a laser block nor a chord is there.
    const std::string power = block.IsActive()           ? "Block"
                              : Spawned("Chord").empty() ? "Speaker"
                                                         : "Chord";
    // Only the first use is bound to give the block. Later uses may give any of the three.
    EXPECT_TRUE(use > 0 || power == "Block");
    EXPECT_EQ(IsStiff(guitar), power == "Block");
    seen.insert(power);

    // Where the guitar itself does not reach.
    const float health = Right().Health().currentHealth;
    StandOpponentAt(guitar.Position() + Vec2{0, 3.5f});
    Steps(12);
    EXPECT_LT(Right().Health().currentHealth, health) << power;
  }
  EXPECT_EQ(seen.size(), 3);
}

}  // namespace
}  // namespace yard
