/*
 * Checks that teleports by scepter, portal or Passage move a fighter in one piece and never leave
 * a part inside a wall or the floor. During a passage the fighter is not solid, and it turns solid
 * again at the end. Tests wait for that change, then let ExpectWholeAndInTheOpen watch the joints
 * and body parts over the following steps.
 */
#include "battle/weapons/Passage.h"
#include "core/events/EventDispatcherExtension.h"
#include "support/SkillTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

/// The inner faces of the plain map's walls.
constexpr float kWall = 22;

class TeleportTest : public SkillTest {
 protected:
  // Looks before each step, so the state right after the teleport is checked too. Parts without a
  // collider are passed over, as they cannot get stuck.
  void ExpectWholeAndInTheOpen(int steps) {
    for (int step = 0; step < steps; ++step, Steps(1)) {
      ASSERT_LT(Left().JointGap(), 0.6) << "step " << step;
      for (const Object* part : Left().Root().Children()) {
        if (!part->Get<Collider>()) continue;
        ASSERT_GT(part->Position().y, 0) << part->name << ", step " << step;
        ASSERT_LT(std::abs(part->Position().x), kWall) << part->name << ", step " << step;
      }
    }
    EXPECT_TRUE(IsSolid());
  }

  static bool IsSolid() {
    return Left().Part("Hip").Require<Collider>().IsRunning() &&
           Left().Part("Hip").Require<Body>().GetConstraints() == Constraints::None;
  }

  static Object& Open(std::string_view colour, Vec2 position) {
    Object& portal = Left().Part(fmt::format("Weapons/PortalGun/{}Portal", colour));
    // Switching the portal off, moving it and switching it on makes it open anew at its new place,
    // even if an earlier round left it open.
    portal.SetActive(false);
    portal.SetPosition(position);
    portal.SetActive(true);
    return portal;
  }
};

TEST_F(TeleportTest, TheScepterBringsItsHolderToTheBulletButNotIntoScenery) {
  Arm(kScepter);
  // The starts and aims send the bullet into the open, at a wall, at the floor and into a corner.
  for (const auto& [x, aim] :
       {std::pair<float, Vec2>{0, {1, 0}}, {16, {1, 0}}, {0, {0, -1}}, {18, {0.7f, -0.7f}}}) {
    const Object& bullet = UseUntil(x, -15, aim, "Teleport");
    Steps(33);
    // Copied now, because the bullet is gone two steps later, when the holder should have arrived.
    const Vec2 target = bullet.Position();
    Steps(2);
    EXPECT_LT(Distance(HipOf(Left()), target), 3);
    EXPECT_FALSE(bullet.IsActive());
    ExpectWholeAndInTheOpen(40);
  }
}

TEST_F(TeleportTest, APortalCarriesAFallingFighterWholeButNotIntoScenery) {
  Arm(kPortalGun);
  // One exit in open air, then one 0.4 above the floor, one 0.4 from the wall and one in the
  // corner, where a whole body would not fit.
  for (const Vec2 exit : {Vec2{10, 8}, {10, 0.4f}, {kWall - 0.4f, 6}, {kWall - 0.4f, 0.4f}}) {
    Right().MoveHipTo({-18, 2.1f});
    Left().MoveHipTo({-10, 20});
    Open("Green", {-10, 4});
    Open("Violet", exit);
    // Losing solidity marks the start of the passage. The cap ends the wait if the fighter never
    // falls in.
    for (int wait = 0; IsSolid() && wait < 200; ++wait) Steps(1);
    EXPECT_LT(Distance(HipOf(Left()), exit), 5);
    ExpectWholeAndInTheOpen(60);
    EXPECT_GT(HipOf(Left()).x, 0) << "it went back through";
  }
}

TEST_F(TeleportTest, APassageBegunDuringAnotherKeepsOutOfSceneryToo) {
  Arm(kSword);
  Passage first;
  Passage second;
  first.Begin(Left().Root());
  // This passage begins on a fighter that is already not solid. Its end must leave him so, and
  // only the end of the first one restores him.
  second.Begin(Left().Root());
  second.Move({5, -3}, HipOf(Left()));
  second.End();
  EXPECT_FALSE(IsSolid());
  first.End();
  ExpectWholeAndInTheOpen(20);
}

TEST_F(TeleportTest, ALonePortalMovesNobodyAndClosesInTime) {
  Arm(kPortalGun);
  const Vec2 start = HipOf(Left());
  const Object& portal = Open("Green", start);
  Steps(460);
  EXPECT_LT(Distance(HipOf(Left()), start), 1);
  EXPECT_FALSE(portal.IsActive());
}

TEST_F(TeleportTest, AFighterTurnsSolidWhenItsPortalGoesInMidPassage) {
  Arm(kPortalGun);
  Open("Violet", {0, 8});
  Open("Green", HipOf(Left()));
  Steps(2);
  ASSERT_FALSE(IsSolid());
  // The swap takes away the portal gun, and its portals with it, while the fighter is still
  // passing through.
  PostEvent(Battle(), EventID::TryWeapon, 0);
  EXPECT_TRUE(IsSolid());
  ExpectWholeAndInTheOpen(80);
}

TEST_F(TeleportTest, ThePortalGunOpensBothPortalsAndThenReloads) {
  Arm(kPortalGun);
  Use({0, 1});
  Steps(68);
  EXPECT_FALSE(Active("GreenPortal"));
  Steps(2);
  EXPECT_TRUE(Active("GreenPortal"));

  Use({-0.7f, -0.7f});
  Steps(30);
  EXPECT_TRUE(Active("VioletPortal"));
  // With the 30 steps above this makes 298, still reloading. Two more complete the 300.
  Steps(268);
  EXPECT_FALSE(Left().HeldWeapon().CanAttack());
  Steps(2);
  EXPECT_TRUE(Left().HeldWeapon().CanAttack());
}

}  // namespace
}  // namespace yard
