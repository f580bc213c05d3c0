/*
 * Drives whole fighters through sticks, match records and events, then reads back their parts,
 * health and sounds. BeginStandOff and Begin set up a new arena, and Reload dresses the fighters
 * again from the match record, so changes to the record count only after a Reload and references
 * taken before it are stale. The later tests cover the computer's planning: first EnemyAI on a
 * fighter, then Tactics alone, by drawing many plans and comparing their shares with the weights.
 */
#include "battle/fighter/EnemyAI.h"
#include "battle/fighter/PetController.h"
#include "battle/fighter/ShieldAbility.h"
#include "battle/fighter/Tactics.h"
#include "core/GameManager.h"
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/audio/SoundManager.h"
#include "engine/physics/Hinge.h"
#include "engine/render/views/SpriteView.h"
#include "screens/settings/UserSettings.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

using NameConstants::LeftJoystick;
using NameConstants::RightJoystick;

class FighterTest : public ArenaTest {
 protected:
  int TimesPlayed(const char* sound) { return GetWorld().Get<SoundManager>().TimesPlayed(sound); }
};

TEST_F(FighterTest, HoldingUpJumpsOnceOnThe45thStepUnlessThereIsAButtonForIt) {
  const struct {
    const char* stick;
    SettingHandPlay hands;
    Vec2 push;
    int jumps;
  } cases[] = {
      {LeftJoystick, SettingHandPlay::OneHand, {0, 0.5f}, 1},
      {LeftJoystick, SettingHandPlay::OneHand, {0.7f, 0.7f}, 0},
      {LeftJoystick, SettingHandPlay::TwoHand, {0, 1}, 0},
      {RightJoystick, SettingHandPlay::TwoHand, {0, 1}, 1},
  };
  for (const auto& row : cases) {
    BeginStandOff({.hands = row.hands}).hands.PushStick(row.stick, row.push);
    Steps(44);
    EXPECT_EQ(TimesPlayed("Jump"), 0);
    Steps(1);
    EXPECT_EQ(TimesPlayed("Jump"), row.jumps);
    // The stick is still held, so a second jump in these 100 steps would show that holding repeats
    // it.
    Steps(100);
    EXPECT_EQ(TimesPlayed("Jump"), row.jumps);
  }
}

TEST_F(FighterTest, AControlSettingOfAnyOtherNumberIsOneHand) {
  for (const int stored : {2, -1, 1000}) {
    SCOPED_TRACE(stored);
    // The cast makes a value outside the enumeration, as a stored number might. Both the setting
    // and the match record have to read it as OneHand.
    BeginStandOff({.hands = static_cast<SettingHandPlay>(stored)});
    EXPECT_EQ(UserSettings::Hands(), SettingHandPlay::OneHand);
    EXPECT_EQ(Match().settingHandPlay, SettingHandPlay::OneHand);
    Flick(LeftJoystick, {1, 0});
    EXPECT_EQ(Left().HeldWeapon().SkillsUsed(), 1);
  }
}

TEST_F(FighterTest, HoldingDownRaisesABubbleThatBlocksWearsDownAndGoes) {
  BeginStandOff().hands.PushStick(LeftJoystick, {0, -1});
  const Object& bubble = Left().Part("Body/Bubble");
  // The stick has to be held for 45 steps, as for a jump; the other 20 let the bubble appear.
  Steps(45 + 20);
  ASSERT_TRUE(bubble.IsActive());
  const float fullSize = bubble.Require<ShieldAbility>().Size();

  // The right fighter is set 6 units away and driven into the bubble. The bubble shrinks while the
  // health behind it stays full.
  Right().MoveHipTo(Left().Part("Hip").Position() + Vec2{6, 0.3f});
  arena->hands.PushStick(RightJoystick, {-1, 0});
  ASSERT_TRUE(arena->session.WaitUntil(
      [&] { return bubble.Require<ShieldAbility>().Size() < fullSize; }, 2));
  EXPECT_EQ(Left().Health().currentHealth, HealthBar::kMaxHealth);
  // The left stick is never let go, so the bubble ends although it is still being asked for.
  Steps(150);
  EXPECT_FALSE(bubble.IsActive());
}

TEST_F(FighterTest, AStunKeepsAShotPendingFor13Steps) {
  // The comma operator begins the stand-off first, so the reference is to a controller of the new
  // arena and not of the one it replaces.
  BaseCharacterDirection& controller = (BeginStandOff(), Right().Controller());
  controller.handStun = 100;
  controller.tempAbility = 0;
  // The pending 0 has to last through 13 steps and turn to 1 on the 14th.
  Steps(13);
  EXPECT_EQ(controller.tempAbility, 0);
  Steps(1);
  EXPECT_EQ(controller.tempAbility, 1);
}

TEST_F(FighterTest, GetsUpFromAnyFall) {
  for (const float tilt : {90.0f, -90.0f, 180.0f}) {
    BeginStandOff();
    const float standing = Left().Part("Head").Position().y;
    Left().Root().SetRotation(tilt);
    // The move comes after the turn, since turning the root also carries the hip along. Upside
    // down the fighter needs twice the height to clear the ground.
    Left().MoveHipTo({-9, tilt == 180 ? 2.6f : 1.3f});
    Steps(150);
    EXPECT_NEAR(Left().Part("Head").Position().y, standing, 0.3) << tilt;
    EXPECT_TRUE(Left().Controller().isGround);
  }
}

TEST_F(FighterTest, IsDressedFromTheMatchRecordAndFacesItsWay) {
  Begin({.mode = ModePlay::TwoPlayer});
  Match().SetPlayer(3, 1, 2, 4);
  Match().wingEnemyId = 15;
  // One past the last pet, 7, so the enemy gets none; 7 itself is tried at the end.
  Match().petEnemyId = 8;
  arena->Reload();

  const CharacterSkin& skin = *GameManager::Instance().configCharacterSkin.Find(3);
  const auto& head = Left().Part("Head").Require<SpriteView>();
  EXPECT_EQ(head.sprite, skin.head);
  EXPECT_TRUE(Left().Part("Hip/Skirt").Require<SpriteView>().IsRunning());
  EXPECT_FALSE(Right().Part("Hip/Skirt").Require<SpriteView>().IsRunning());
  EXPECT_EQ(Left().HeldWeapon().GetObject().name, "Hammer");
  EXPECT_FALSE(Right().Root().GetInChildren<PetController>());

  EXPECT_FALSE(head.flipX);
  arena->hands.PushStick(LeftJoystick, {-0.3f, 0.95f});
  Steps(5);
  EXPECT_TRUE(head.flipX) << "a steep push turns it too";
  arena->hands.PushStick(LeftJoystick, {-1, 0});
  Steps(kStepsUntilReady);
  EXPECT_TRUE(head.flipX);
  const Object& pet = Left().Part("Hoot");
  EXPECT_TRUE(arena->session.WaitUntil(
      [&] { return Distance(pet.Position(), head.GetObject().Position()) < 4; }, 3));

  // Swaps the weapon in the middle of the round, without a Reload. The small joint gap afterwards
  // shows that the body was not pulled apart by it.
  PostEvent(Battle(), EventID::TryWeapon, 0);
  Steps(1);
  EXPECT_EQ(Battle().playerWeapon->GetObject().name, "Sword");
  EXPECT_FALSE(Left().Part("Weapons/Hammer").IsActive());
  EXPECT_LT(Left().JointGap(), 0.3);

  Match().petEnemyId = 7;
  arena->Reload();
  EXPECT_TRUE(Right().Root().Find("Cinder")) << "the last pet of the table";
}

TEST_F(FighterTest, TheTutorialLendsItsOwnLoadoutWhateverTheRecordSays) {
  Begin({.mode = ModePlay::TwoPlayer});
  Match().SetPlayer(3, 1, 2, 4);
  // With this false, the Reload starts the tutorial, whose weapon, skin and pet replace those set
  // just above.
  GameManager::Instance().userData.isPlayTutorial = false;
  arena->Reload();

  EXPECT_TRUE(Battle().playerWeapon->GetObject().IsWithin(Left().Part("Weapons/LightSaber")));
  EXPECT_EQ(Left().Part("Head").Require<SpriteView>().sprite,
            GameManager::Instance().configCharacterSkin.Find(0)->head);
  EXPECT_TRUE(Left().Root().Find("Pup"));
  EXPECT_FALSE(Left().Root().Find("Hoot"));
  Battle().ReduceHealth(true, 15);
  // Just over ten seconds, time for one healing of 10: 100 - 15 + 10 = 95.
  arena->session.Wait(10.1);
  EXPECT_EQ(Left().Health().currentHealth, 95) << "its wing heals";
}

TEST_F(FighterTest, OnlyARealWingHealsAndNeverPastFull) {
  Begin({.mode = ModePlay::TwoPlayer});
  // 0 is a real wing and heals, while 15 is not in the table and does nothing.
  Match().wingPlayerId = 0;
  Match().wingEnemyId = 15;
  arena->Reload();
  for (const bool isPlayer : {true, false}) Battle().ReduceHealth(isPlayer, 15);
  arena->session.Wait(10.1);
  EXPECT_EQ(Left().Health().currentHealth, 95);
  // A second healing of 10 would make 105, but health stops at 100.
  arena->session.Wait(10);
  EXPECT_EQ(Left().Health().currentHealth, 100);
  EXPECT_EQ(Right().Health().currentHealth, 85);
}

TEST_F(FighterTest, EveryHerosWingsGrowFromItsUpperBackBehindTheShoulders) {
  Begin({.mode = ModePlay::TwoPlayer});
  for (const ItemConfig& hero : GameManager::Instance().configCharacterPrice.itemConfigs) {
    // Both sides wear the same hero, so its wings are checked facing either way. The -1 leaves out
    // the pet.
    Match().SetPlayer(hero.id, 0, 1, -1);
    Match().enemyId = hero.id;
    Match().wingEnemyId = 1;
    arena->Reload();
    Steps(60);
    for (const FighterProbe& fighter : {Left(), Right()}) {
      const Object& body = fighter.Part("Body");
      // Measuring in the body's own axes keeps the result independent of how the fighter happens
      // to lean or where it stands.
      const Affine toBody = body.Matrix().Inverse();
      const Object& arm = fighter.Part("Arm_L");
      const Vec2 shoulder = toBody.Point(arm.Matrix().Point(arm.Require<Hinge>().anchor));
      const Vec2 root = toBody.Point(fighter.Part("Body/Back/Wing").Position());
      const auto& look = body.Require<SpriteView>();
      // The sprite's bounds are in the drawing's units, so they are scaled down to arena units
      // first. A flipped sprite is mirrored about x = 0: a span from -1 to 3 becomes -3 to 1.
      Rect torso = Affine::Scaling(Vec2{1, 1} / kSvgUnitsPerArenaUnit).Around(look.sprite->bounds);
      if (look.flipX) torso = Affine::Scaling({-1, 1}).Around(torso);
      SCOPED_TRACE(fmt::format("{} at [{}, {}]", hero.name, root.x, root.y));
      EXPECT_TRUE(torso.Contains(root)) << "behind the body";
      // Allows a tenth of the torso's height below the shoulder: 0.2 for a torso 2 high.
      EXPECT_GT(root.y, shoulder.y - torso.Height() / 10) << "not below the shoulders";
    }
  }
}

TEST_F(FighterTest, AnEnemyAIPlansAtTheComputersLevelAndSteersNobody) {
  BeginStandOff({.level = 8});
  auto& planner = Right().Controller().GetObject().Add<EnemyAI>();
  Steps(1);
  int shots = 0;
  // At level 8 the weights add up to 143. A chase comes up in 86 of 143 draws and fires in 80 of
  // 100, so about 48 of these 100 plans fire. The planner only fills in its plan; the controller's
  // direction has to stay zero throughout.
  for (int decision = 0; decision < 100; ++decision) {
    planner.UpdateAI();
    shots += planner.plan.firesSkill ? 1 : 0;
    Steps(1);
    ASSERT_TRUE(Right().Controller().direction.IsZero());
  }
  EXPECT_GT(shots, 30) << "about 48 at this level, and hardly any at the first";
}

TEST(TacticsTest, EveryLevelPlansWithTheWeightsOfItsRow) {
  // The skill is barely used below level 4, and the shield below level 7.
  const struct {
    int level, findTarget, random, shield, jump, doNothing, ability;
  } table[] = {
      {1, 15, 24, 1, 2, 32, 1},  {2, 25, 21, 1, 4, 28, 1},   {3, 35, 18, 1, 6, 24, 1},
      {4, 45, 15, 1, 8, 20, 31}, {5, 55, 12, 1, 10, 16, 40}, {6, 65, 9, 1, 12, 12, 51},
      {7, 75, 6, 31, 14, 8, 64}, {8, 85, 3, 35, 16, 4, 79},
  };
  constexpr int kDraws = 40000;
  // Not zero, so that a chase, which sets the deviation to zero, can be told from a plan that
  // leaves the old deviation alone.
  constexpr Vec2 kBefore{0.5f, 0.5f};
  // The fixed seed gives the same draws on every run, so the test cannot pass one time and fail
  // the next.
  Random dice(1);
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << "level " << row.level);
    const Tactics tactics(row.level);
    EXPECT_EQ(tactics.findTarget, row.findTarget);
    EXPECT_EQ(tactics.random, row.random);
    EXPECT_EQ(tactics.shield, row.shield);
    EXPECT_EQ(tactics.jump, row.jump);
    EXPECT_EQ(tactics.doNothing, row.doNothing);
    EXPECT_EQ(tactics.ability, row.ability);

    double chases = 0, fires = 0, wanders = 0, holdsDown = 0, holdsUp = 0;
    for (int i = 0; i < kDraws; ++i) {
      const Plan plan = tactics.Decide(kBefore, dice);
      chases += plan.deviation.IsZero();
      fires += plan.firesSkill;
      // Doing nothing keeps the old deviation and the two holds set `moves`, so what is left is a
      // wander.
      wanders += !plan.moves && plan.deviation != kBefore;
      holdsDown += plan.deviation == Vec2{kBefore.x, -30};
      holdsUp += plan.deviation == Vec2{kBefore.x, 30};
    }
    // Of the draws from 0 to total - 1, the chase takes those up to `findTarget`, and fires on
    // those from 0 to 99 up to `ability`.
    const double total = row.findTarget + row.random + row.shield + row.jump + row.doNothing;
    // At level 1 the weights add up to 74. The chase takes 16 of the 74 numbers, one more than its
    // weight, and wandering 24, so doing nothing is left with 31 instead of 32. Over 40000 draws a
    // share has a standard deviation of at most 0.0025, well within 0.006.
    EXPECT_NEAR(chases / kDraws, (row.findTarget + 1) / total, 0.006);
    // Measured against chases only, as no other plan fires. A weight of 79 fires on 0 to 79, which
    // is 80 in 100.
    EXPECT_NEAR(fires / chases, std::min(row.ability + 1, 100) / 100.0, 0.01);
    EXPECT_NEAR(wanders / kDraws, row.random / total, 0.006);
    EXPECT_NEAR(holdsDown / kDraws, row.shield / total, 0.006);
    EXPECT_NEAR(holdsUp / kDraws, row.jump / total, 0.006);
  }
}

}  // namespace
}  // namespace yard
