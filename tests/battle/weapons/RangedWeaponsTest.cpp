/*
 * Checks the fire rate, aim, damage and side effects of the guns, bows, bombs and ice balls. Tests
 * hold or flick the left stick, then look at spawned shots by name, often through SpawnSteps,
 * which turns a run of steps into a list of spawn times. Most turn the opponent off so that
 * nothing stops a shot. Random choices are covered either by repeated uses or by a seed picked for
 * a known draw.
 */
#include "battle/Sides.h"
#include "battle/props/Lifetimes.h"
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "data/tables/ConfigWeaponStats.h"
#include "engine/audio/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Hinge.h"
#include "engine/render/views/LineView.h"
#include "support/ArenaTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr std::string_view kStick = NameConstants::LeftJoystick;

class RangedWeaponsTest : public ArenaTest {
 protected:
  void BeginAlone(int weapon, SettingHandPlay hands = SettingHandPlay::OneHand) {
    BeginStandOff({.left = weapon, .hands = hands});
    Right().Root().SetActive(false);
  }

  /// Runs some steps. Gives those, from 1, in which one more of these was spawned.
  std::vector<int> SpawnSteps(std::string_view name, int steps) {
    std::vector<int> found;
    for (int step = 1; step <= steps; ++step) {
      Steps(1);
      for (const Object* shot : Spawned(name)) {
        // A shot's lifetime counter is 0 only on the step that spawned it, so older shots still in
        // the air are not counted again. Two shots spawned on one step give that step twice.
        if (shot->Require<DestroyInTime>().time == 0) found.push_back(step);
      }
    }
    return found;
  }
};

TEST_F(RangedWeaponsTest, AutomaticFireKeepsItsPaceAndWaitsForTheButtonAfterALetGo) {
  struct Case {
    int weapon;
    const char* shot;
    int period;
  };
  for (const auto& [weapon, shot, period] :
       {Case{kGun, "Cork", 31}, Case{kBow, "Arrow", 50}, Case{kBazooka, "Rocket", 60}}) {
    SCOPED_TRACE(shot);
    Begin({.left = weapon, .mode = ModePlay::TwoPlayer, .hands = SettingHandPlay::TwoHand});
    arena->hands.PushStick(kStick, {0, 1});
    const std::vector<int> steps = SpawnSteps(shot, 230);
    ASSERT_GE(steps.size(), 3);
    EXPECT_NEAR(steps[0], 101, 1);
    // The gap between the second and third shot is the pace, free of the delay before the first
    // one. Only the gun may be off by a step.
    EXPECT_NEAR(steps[2] - steps[1], period, weapon == kGun ? 1 : 0);

    Flick(kStick, {0, 1});
    // Holding the stick again after a let-go no longer fires by itself. Fire resumes once the
    // skill has been triggered directly.
    arena->hands.PushStick(kStick, {0, 1});
    EXPECT_THAT(SpawnSteps(shot, 100), ElementsAre());
    Left().HeldWeapon().DoActiveSkill();
    EXPECT_FALSE(SpawnSteps(shot, 70).empty());
  }
}

TEST_F(RangedWeaponsTest, TheGunsSkillIsAFanAboutTheAimHoweverQuickTheFlick) {
  BeginAlone(kGun);
  Flick(kStick, {-1, 0}, 2);
  const Weapon& gun = Left().HeldWeapon();

  std::vector<float> turns;
  for (const Object* comet : Spawned("Comet")) {
    const float flight = comet->Require<Body>().Velocity().Angle();
    // The aim to the left is 180 degrees, so this is the turn away from it. A flight at -165 gives
    // -345, which wraps to 15.
    turns.push_back(WrapDegrees(flight - 180));
    EXPECT_EQ(comet->Require<CharacterDamageController>().damage,
              gun.GetWeaponStats().damageSkill.at(1));
  }
  EXPECT_THAT(turns, ElementsAre(FloatNear(0, 0.1), FloatNear(15, 0.1), FloatNear(-15, 0.1)));
}

TEST_F(RangedWeaponsTest, TheBowsSkillIsAVolleyOrAGhostDash) {
  BeginAlone(kBow);
  int volleys = 0;
  int dashes = 0;
  for (int use = 0; use < 10; ++use) {
    Left().MoveHipTo({-10, 2});
    Flick(kStick, Vec2::FromAngle(30));
    const bool isGhost = Left().Part("Head").GetLayer() == layers::kGhost;
    // Counts only arrows that come after the flick: four for a volley, none for a dash. At 59
    // steps a dash is still ghostly, and one step later it is solid.
    const size_t laterArrows = SpawnSteps("Arrow", 59).size();
    if (isGhost) {
      ++dashes;
      EXPECT_EQ(laterArrows, 0);
      EXPECT_GT(Left().Part("Hip").Position().x, -3);
      EXPECT_EQ(Left().Part("Head").GetLayer(), layers::kGhost);
    } else {
      ++volleys;
      EXPECT_EQ(laterArrows, 4);
    }
    Steps(1);
    EXPECT_EQ(Left().Part("Head").GetLayer(), layers::kPlayer);
    EXPECT_EQ(Spawned("Gust").size(), 1);
    Steps(200);
  }
  // Ten uses must have shown both kinds, or one branch above went untested.
  EXPECT_GT(volleys, 0);
  EXPECT_GT(dashes, 0);
}

TEST_F(RangedWeaponsTest, TheBowsSkillIsAVolleyOnFourDrawsInTenAndADashOnTheRest) {
  constexpr int kDraws = 10;
  constexpr int kFirstVolleyDraw = 6;
  BeginAlone(kBow);
  const SoundManager& sounds = GetWorld().Get<SoundManager>();
  for (int draw = 0; draw < kDraws; ++draw) {
    SCOPED_TRACE(testing::Message() << "a draw of " << draw);
    // Looks for a seed whose first draw from the range is the wanted number. The world's generator
    // is replaced right before the skill, so the skill's own first draw is that number.
    uint64_t seed = 0;
    while (Random(seed).Range(0, kDraws) != draw) ++seed;
    GetWorld().GetRandom() = Random(seed);
    const int volleys = sounds.TimesPlayed("PowerBowUltimate");
    Left().HeldWeapon().DoActiveSkill();
    Steps(1);
    // Draws 6, 7, 8 and 9 give a volley, and 0 to 5 give a dash.
    const bool isVolley = draw >= kFirstVolleyDraw;
    // The sound's counter runs on through the loop, so only its growth in this round tells whether
    // a volley was played.
    EXPECT_EQ(sounds.TimesPlayed("PowerBowUltimate") - volleys, isVolley ? 1 : 0);
    EXPECT_EQ(Left().Part("Head").GetLayer() == layers::kGhost, !isVolley);
    Steps(200);
  }
}

TEST_F(RangedWeaponsTest, TheBowIsDrawnWithAStraightArmThatASwapFrees) {
  BeginAlone(kBow);
  const auto& string = *Left().HeldWeapon().GetObject().GetInChildren<LineView>();
  const auto& elbow = Left().Part("Hand_L").Require<Hinge>();
  arena->hands.PushStick(kStick, {1, 0});
  Steps(20);
  // The middle point of the string rests on the bow at first and moves to the right hand once the
  // bow is drawn.
  EXPECT_EQ(string.through[1]->name, "Top");
  Steps(20);
  EXPECT_EQ(string.through[1]->name, "Hand_R");
  // A limit of 1 degree keeps the elbow all but straight.
  EXPECT_EQ(elbow.maxAngle, 1);

  PostEvent(Battle(), EventID::TryWeapon, kSword);
  // The other arm was never locked, so its limit shows what the swap has to restore.
  EXPECT_EQ(elbow.maxAngle, Left().Part("Hand_R").Require<Hinge>().maxAngle);
}

TEST_F(RangedWeaponsTest, TheBazookaFiredDownLiftsItsOwnerAndIsFreedAgain) {
  for (const bool isDown : {true, false}) {
    BeginAlone(kBazooka);
    // The two aims lie on either side of the angle at which a shot counts as fired down: -50 lifts
    // the owner, -40 does not.
    Flick(kStick, Vec2::FromAngle(isDown ? -50 : -40), 30);
    const auto& body = Left().HeldWeapon().GetObject().Require<Body>();
    Steps(49);
    EXPECT_EQ(Left().Part("Hip").Position().y > 4, isDown);
    EXPECT_EQ(body.GetConstraints(), Constraints::FreezeRotation);
    // The weapon's rotation is held through the 49 steps above and let go on the fiftieth, whether
    // or not the owner was lifted.
    Steps(1);
    EXPECT_EQ(body.GetConstraints(), Constraints::None);
  }
}

TEST_F(RangedWeaponsTest, OnlyTheGroundLeavesABombItsWholeFuse) {
  for (const bool hitsOpponent : {false, true}) {
    BeginStandOff({.left = kBomb});
    // At 8 away the opponent stands in the bomb's path. At 30 he is out of reach, and the bomb
    // meets only the ground.
    Right().MoveHipTo(Left().Part("Hip").Position() + Vec2{hitsOpponent ? 8.0f : 30.0f, 0});
    Flick(kStick, {1, 0}, 20);
    const int fuse = Spawned("Thrown").at(0)->Require<DestroyInTime>().timeToDestroy;
    // Five steps more than the fuse, so that a blast at its very end is still found.
    const std::vector<int> blasts = SpawnSteps("Blast", fuse + 5);
    ASSERT_EQ(blasts.size(), 1);
    EXPECT_EQ(blasts[0] < fuse, hitsOpponent);
  }
}

TEST_F(RangedWeaponsTest, AnIceBallFliesAsHardAsThePushAndGrowsIntoItsOwnersBlock) {
  BeginAlone(kIceCream);
  std::vector<float> speeds;
  for (const float push : {1.0f, 0.5f}) {  // The second block is the first, used again.
    // The aim's length is the strength of the push, so half a push must give about half the speed.
    Flick(kStick, Vec2::FromAngle(-20) * push);
    speeds.push_back(Spawned("Ball").at(0)->Require<Body>().Velocity().x);
    ASSERT_TRUE(arena->session.WaitUntil([&] { return !Spawned("Block").empty(); }, 2));
    EXPECT_THAT(Spawned("Ball"), ElementsAre());

    const Object& block = *Spawned("Block")[0];
    EXPECT_LT(block.Scale().y, 0.5);
    Steps(40);
    EXPECT_GT(block.Scale().y, 1.5);
    const auto& hitBox = block.Require<CharacterDamageController>();
    // The block is taken up again in the second round, so its owner and damage have to be right
    // after each growth.
    EXPECT_EQ(hitBox.baseCharacterDirection.Get(), &Left().Controller());
    EXPECT_EQ(hitBox.damage, Left().HeldWeapon().GetWeaponStats().damageSkill.at(0));
    Steps(150);
  }
  EXPECT_NEAR(speeds[1] / speeds[0], 0.5, 0.05);
}

}  // namespace
}  // namespace yard
