/*
 * Plays stand-offs with the two worn weapons, the boot and the glove, and checks what wearing them
 * does to a fighter's layer, legs and colliders. The tests that fire flick the left stick and then
 * count steps, so a changed step count shifts each later check. Posting TryWeapon swaps the weapon
 * in mid-match and shows that its effects end with it.
 */
#include "battle/Sides.h"
#include "battle/fighter/Leg.h"
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "support/ArenaTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

constexpr std::string_view kStick = NameConstants::LeftJoystick;

class WornWeaponsTest : public ArenaTest {
 protected:
  static int SolidGloves() {
    int count = 0;
    Left().Part("Weapons/Glove").ForEach<Collider>([&](const Collider& glove) {
      count += glove.IsRunning() ? 1 : 0;
    });
    return count;
  }
};

TEST_F(WornWeaponsTest, TheBootIsOnItsSidesLayerAndQuickensTheLegsWhileWorn) {
  BeginStandOff({.left = kBoot, .right = kBoot});
  EXPECT_EQ(Left().HeldWeapon().GetObject().GetLayer(), layers::kFloorBlue);
  EXPECT_EQ(Right().HeldWeapon().GetObject().GetLayer(), layers::kFloorRed);

  const auto& leg = Left().Part("Leg_R").Require<Leg>();
  EXPECT_EQ(leg.revSpeed, 2000);
  PostEvent(Battle(), EventID::TryWeapon, kSword);
  EXPECT_EQ(leg.revSpeed, 1000);
}

TEST_F(WornWeaponsTest, ALeapExplodesOnceAndOnlyWithinItsCoolDown) {
  for (const bool landsInTime : {true, false}) {
    BeginStandOff({.left = kBoot});
    Flick(kStick, {1, 0});
    size_t mostBlasts = 0;
    for (int step = 0; step < 400; ++step) {
      // Holding the hip up for the first 200 steps delays the landing past the cool-down, so the
      // second pass expects no blast.
      if (!landsInTime && step < 200) Left().MoveHipTo({0, 8});
      Steps(1);
      mostBlasts = std::max(mostBlasts, Spawned("Blast").size());
    }
    EXPECT_EQ(mostBlasts, landsInTime ? 1 : 0);
  }
}

TEST_F(WornWeaponsTest, TheGlovesFlyThrowTwoPunchesAndAreHarmlessForAWhile) {
  BeginStandOff({.left = kGlove});
  Right().Root().SetActive(false);
  Flick(kStick, {1, 0});
  const float startX = Left().Part("Hip").Position().x;
  Steps(30);
  EXPECT_GT(Left().Part("Hip").Position().x, startX + 4);
  EXPECT_EQ(SolidGloves(), 2);
  Steps(1);
  EXPECT_EQ(Spawned("Punch").size(), 2);
  Steps(83);
  EXPECT_EQ(SolidGloves(), 0);
  Steps(1);
  EXPECT_EQ(SolidGloves(), 2);

  Steps(130);
  // This second throw leaves the gloves switched off at step 40, so the swap to the sword and back
  // must be what makes them solid again.
  Flick(kStick, {-1, 0});
  Steps(40);
  ASSERT_EQ(SolidGloves(), 0);
  PostEvent(Battle(), EventID::TryWeapon, kSword);
  PostEvent(Battle(), EventID::TryWeapon, kGlove);
  EXPECT_EQ(SolidGloves(), 2);
}

}  // namespace
}  // namespace yard
