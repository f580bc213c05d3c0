/*
 * Puts each weapon through the same checks: warm-up, firing, cool-down, damage, aim, clean-up and
 * its holder's gait. A row of the table says what to expect of a weapon, and Arm starts a round
 * with it on both sides and the opponent's put away. The helpers for owner, opponent and stick
 * depend on the holder that Arm stores, so Arm has to come first. Weapons that send a shot along
 * the aim are run through a further fixture of their own.
 */
#include <set>

#include "battle/Sides.h"
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "data/tables/ConfigWeaponStats.h"
#include "engine/render/views/SpriteView.h"
#include "playtest/fight/Gait.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

struct WeaponCase {
  const char* name;
  int id;
  /// Steps from a skill until the next may start; 0 where no fixed count decides that.
  int cooldown;
  /// The name of what its skill, or one of its powers, sends along the aim.
  const char* shot = nullptr;
  /// The entry of the table's skill damages that whatever its skill puts into the world carries;
  /// none where that keeps a damage of its own.
  std::optional<size_t> skillDamage;
  // False where letting go of the stick fires even when the left player has a button.
  bool waitsForButton = true;
  // Upper limit for the running speed in both directions; the lower limit is 5 for each weapon.
  float fastestRun = 9;
};

// A last number after a shot's name is an index into the row's skill damages, not a damage. With 0
// the first entry is expected; with nothing there, the skill damage test is skipped.
const WeaponCase kWeapons[] = {
    // Charged
    {"Sword", 0, 100},
    {"Hammer", 1, 100},

    // Swung and thrust
    {"Guitar", 10, 150},
    {.name = "Katana", .id = 11, .cooldown = 375, .skillDamage = 0},
    {"Scythe", 14, 370},
    {"Axe", 15, 270},
    {"Lance", 16, 200, "Ball"},
    {"Spear", 20, 200},
    {"LightSaber", 21, 10},
    {"Shuriken", 23, 50, "Star", 0},

    // Fired, thrown and worn
    {"Gun", 3, 190, "Comet", 1},
    {"Sniper", 17, 220, "Pod", 0},
    {"Bow", 5, 200, "Arrow", 0},
    {"Bazooka", 22, 220, "SuperRocket", 1},
    {"Bomb", 12, 90, "Thrown", 0},
    {"IceCream", 8, 150, "Ball", 0},
    {.name = "Boot", .id = 9, .cooldown = 200, .fastestRun = 12},
    {"Glove", 7, 240, "Punch", 0},

    // With a mind of their own
    {"Grappin", 2, 0, "Hook"},
    {"Scepter", 4, 100, "Bullet", 0},
    {"Boomerang", 6, 0, "Thrown"},
    {"PortalGun", 13, 70, "GreenBullet"},
    {"Shield", 18, 200, "Slash"},
    {"PowerGauntlet", 19, 200, "Bullet", {}, false},
};

/// Longer than any skill, cool-down or lifetime.
constexpr int kStepsUntilOver = 450;
/// Enough uses for each random power to have come up.
constexpr int kUses = 10;

// Which side uses the weapon, under which control setting. Only the left side with TwoHand fires
// by button; the right side fires on a let-go under both settings.
struct Holder {
  bool isLeft;
  SettingHandPlay hands;
};
constexpr Holder kLeft{true, SettingHandPlay::OneHand};
constexpr Holder kLeftWithButton{true, SettingHandPlay::TwoHand};
constexpr Holder kRight{false, SettingHandPlay::OneHand};
constexpr Holder kRightWhileLeftHasButton{false, SettingHandPlay::TwoHand};

class AllWeaponsTest : public ArenaTest, public testing::WithParamInterface<WeaponCase> {
 protected:
  /// The opponent is an unarmed dummy.
  void Arm(Holder newHolder, int steps = kStepsUntilReady) {
    // Stored before anything else, since Opponent() below already picks its side by it.
    holder = newHolder;
    const int id = GetParam().id;
    Begin({.left = id, .right = id, .mode = ModePlay::TwoPlayer, .hands = holder.hands});
    Opponent().Part("Weapons").SetActive(false);
    Steps(steps);
  }

  FighterProbe Owner() const { return holder.isLeft ? Left() : Right(); }
  FighterProbe Opponent() const { return holder.isLeft ? Right() : Left(); }
  Weapon& Held() const { return Owner().HeldWeapon(); }
  const char* Stick() const {
    return holder.isLeft ? NameConstants::LeftJoystick : NameConstants::RightJoystick;
  }
  Vec2 Forwards() const { return {holder.isLeft ? 1.0f : -1.0f, 0}; }

  /// What a skill may borrow from a fighter's body.
  static std::string Condition(const FighterProbe& fighter) {
    // Gathers the state as text, so two fighters can be joined and compared in one go, and a
    // failure shows which part differs. Children without a sprite are passed over; the others need
    // a collider and a body.
    std::string text;
    for (const Object* part : fighter.Root().Children()) {
      const auto* view = part->Get<SpriteView>();
      if (!view) continue;
      text += fmt::format("{}: layer {}, alpha {}, solid {}, {}\n", part->name,
                          static_cast<int>(part->GetLayer()), view->color.a,
                          part->Require<Collider>().IsRunning(),
                          EnumName(part->Require<Body>().GetConstraints()));
    }
    return text + fmt::format("drift {} {}", fighter.Controller().Devx, fighter.Controller().Devy);
  }

  // Far more than ten skills can take, so the round isn't decided while a test is still counting
  // or comparing.
  void KeepAlive() const { Opponent().Health().currentHealth = 1e6; }

  Holder holder = kLeft;
};

TEST_P(AllWeaponsTest, DoesNothingBeforeItsWarmUp) {
  for (const Holder who : {kLeft, kRight}) {
    Arm(who, 50);
    Flick(Stick(), Forwards());
    // A flick during the warm-up must be lost, not saved up: the weapon becomes ready within the
    // next 10 steps with no skill used.
    Steps(135);
    EXPECT_FALSE(Held().CanAttack());
    Steps(10);
    EXPECT_TRUE(Held().CanAttack());
    EXPECT_EQ(Held().SkillsUsed(), 0);
  }
}

TEST_P(AllWeaponsTest, FiresOnALetGoOrTheButtonAndThenCoolsDown) {
  for (const Holder who : {kLeft, kLeftWithButton, kRight, kRightWhileLeftHasButton}) {
    SCOPED_TRACE(fmt::format("left {}, hands {}", who.isLeft, static_cast<int>(who.hands)));
    Arm(who);
    KeepAlive();
    Flick(Stick(), Forwards());
    // Here the let-go must do nothing, and only the button starts the skill.
    if (who.isLeft && who.hands == SettingHandPlay::TwoHand && GetParam().waitsForButton) {
      Steps(5);
      ASSERT_EQ(Held().SkillsUsed(), 0);
      ASSERT_TRUE(Battle().playerWeapon->CanAttack());
      Battle().playerWeapon->DoActiveSkill();
    }
    ASSERT_EQ(Held().SkillsUsed(), 1);
    // No fixed count frees these weapons, so there is no moment to check.
    if (GetParam().cooldown == 0) continue;

    // Brackets the cool-down: for 100 steps, the weapon must still be waiting after 98 and be
    // ready after 101.
    Steps(GetParam().cooldown - 2);
    EXPECT_FALSE(Held().CanAttack());
    Steps(3);
    EXPECT_TRUE(Held().CanAttack());
    EXPECT_EQ(Held().SkillsUsed(), 1);
  }
}

TEST_P(AllWeaponsTest, SeesItsSkillThroughWhenTheStickIsLetGoJustAfterTheButton) {
  Arm(kLeftWithButton);
  Opponent().Root().SetActive(false);
  const auto solidParts = [&] {
    std::string names;
    Owner().Part("Weapons").ForEach<Collider>([&](const Collider& collider) {
      if (collider.IsRunning() && !collider.isTrigger) {
        names += collider.GetObject().name + " ";
      }
    });
    return names;
  };
  const std::string before = solidParts();
  arena->hands.PushStick(Stick(), Forwards());
  Steps(10);
  Battle().playerWeapon->DoActiveSkill();
  // The stick is let go a step after the button, while the skill is under way. That must neither
  // cut the skill short nor leave a collider switched off.
  Flick(Stick(), Forwards(), 1);
  Steps(kStepsUntilOver);
  EXPECT_TRUE(Held().CanAttack());
  if (GetParam().name != std::string_view("LightSaber")) {  // Its skill puts one blade away.
    EXPECT_EQ(solidParts(), before);
  }
}

TEST_P(AllWeaponsTest, HurtsOnlyTheOpponentAndGivesEverythingBack) {
  for (const Holder who : {kLeft, kRight}) {
    Arm(who);
    KeepAlive();
    const float health = Opponent().Health().currentHealth;
    const std::string conditions = Condition(Owner()) + Condition(Opponent());

    for (int use = 0; use < kUses; ++use) {
      // The fighters may have passed each other since the last use, so the side is worked out
      // again. Only the sign of the distance counts, and copysign gives a full push even at zero.
      const Vec2 way = Opponent().Part("Hip").Position() - Owner().Part("Hip").Position();
      Flick(Stick(), {std::copysign(1.0f, way.x), 0}, 60);
      // At least 60 steps, so that weapons with a cool-down of 0 or 10 also get time for their
      // skill to act.
      Steps(std::max(GetParam().cooldown, 60));
    }
    Steps(kStepsUntilOver);
    EXPECT_LT(Opponent().Health().currentHealth, health);
    EXPECT_EQ(Owner().Health().currentHealth, HealthBar::kMaxHealth);
    EXPECT_EQ(Condition(Owner()) + Condition(Opponent()), conditions);
    EXPECT_LT(Owner().JointGap(), 0.3);

    for (const Object* root : GetWorld().Roots()) {
      // What a skill leaves among the roots on an attack layer must be inactive by now; objects
      // that are merely switched off are fine.
      const bool isAttack =
          (LayerMask(layers::kPlayerAttack) | layers::kEnemyAttack).Contains(root->GetLayer());
      EXPECT_FALSE(isAttack && root->IsActive()) << root->name << " has no lifetime";
    }
  }
}

TEST_P(AllWeaponsTest, GivesEverythingBackWhenSwappedInMidSkill) {
  Arm(kLeft);
  KeepAlive();
  const std::string conditions = Condition(Owner()) + Condition(Opponent());
  const int id = GetParam().id;
  for (int use = 0; use < kUses; ++use) {
    // Every other use aims away from the opponent, so the swap interrupts skills in both
    // directions.
    Flick(Stick(), Forwards() * (use % 2 == 0 ? 1.0f : -1.0f));
    Steps(5);
    // Swaps to weapon 0, or to 1 when 0 is the one under test, so it is a real change each time.
    PostEvent(Battle(), EventID::TryWeapon, id == 0 ? 1 : 0);
    Steps(kStepsUntilOver);
    ASSERT_EQ(Condition(Owner()) + Condition(Opponent()), conditions) << "use " << use;
    PostEvent(Battle(), EventID::TryWeapon, id);
    Steps(kStepsUntilOver);
  }
}

TEST_P(AllWeaponsTest, ItsOwnHitBoxesHurtWithTheDamageOfItsRowAfterItsSkillToo) {
  Arm(kLeft);
  Opponent().Root().SetActive(false);
  const float expected = Held().GetWeaponStats().damage;
  const auto others = [&] {
    std::vector<std::string> found;
    // The whole weapon, which for some is more than the body that aims. What its skill brings out
    // is put away again by then, and may hurt by a damage of its own.
    Object* whole = &Held().GetObject();
    while (whole->Parent()->name != "Weapons") whole = whole->Parent();
    whole->ForEach<CharacterDamageController>([&](const CharacterDamageController& hitBox) {
      const Object& object = hitBox.GetObject();
      // Hit boxes that aren't running can't hurt at this moment, so their damage doesn't matter.
      if (!hitBox.IsRunning()) return;
      if (hitBox.damage != expected) {
        found.push_back(fmt::format("{} {}", object.Path(), hitBox.damage));
      }
    });
    return found;
  };
  EXPECT_THAT(others(), testing::IsEmpty());
  Held().DoActiveSkill();
  Steps(kStepsUntilOver);
  EXPECT_THAT(others(), testing::IsEmpty());
}

/// What the skill sends out first carries the damage; a blast that it leaves behind has its own.
TEST_P(AllWeaponsTest, ItsSkillHurtsWithTheSkillDamageOfItsRow) {
  if (!GetParam().skillDamage) GTEST_SKIP() << "its skill keeps a damage of its own";
  Arm(kLeft);
  Opponent().Root().SetActive(false);
  // at() throws when the row has fewer skill damages than the index needs, so a wrong index fails
  // the test.
  const float expected = Held().GetWeaponStats().damageSkill.at(*GetParam().skillDamage);
  Held().DoActiveSkill();
  std::set<std::string> carried;
  // Stops at the first step that brings out a hit box, so a blast that comes later isn't
  // collected.
  for (int step = 0; carried.empty() && step < kStepsUntilOver; ++step) {
    Steps(1);
    GetWorld().ForEachActive<CharacterDamageController>([&](CharacterDamageController& hitBox) {
      const Object& object = hitBox.GetObject();
      // Takes hit boxes that act for the owner but lie outside his body, which leaves out those of
      // the held weapon itself.
      if (hitBox.baseCharacterDirection == &Owner().Controller() &&
          !object.IsWithin(Owner().Root())) {
        carried.insert(fmt::format("{} {}", object.Path(), hitBox.damage));
      }
    });
  }
  ASSERT_THAT(carried, testing::Not(testing::IsEmpty()));
  for (const std::string& hitBox : carried) {
    // The space in front keeps an expected 5 from matching a damage of 15.
    EXPECT_THAT(hitBox, testing::EndsWith(fmt::format(" {}", expected)));
  }
}

/// Those whose skill, or one of its powers, sends something along the aim.
class AllShootersTest : public AllWeaponsTest {};

std::vector<WeaponCase> Shooters() {
  std::vector<WeaponCase> found;
  std::ranges::copy_if(kWeapons, std::back_inserter(found),
                       [](const WeaponCase& weapon) { return weapon.shot != nullptr; });
  return found;
}

TEST_P(AllShootersTest, ShootsWhereItIsAimed) {
  // Looks among active bodies only, so a shot that has been switched off is not found again.
  const auto findShot = [&]() -> Body* {
    Body* found = nullptr;
    GetWorld().ForEachActive<Body>([&](Body& body) {
      if (body.GetObject().name == GetParam().shot) found = &body;
    });
    return found;
  };

  for (const Holder who : {kLeft, kRight}) {
    Arm(who);
    Opponent().Root().SetActive(false);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const Vec2 aim = Vec2::FromAngle(45.0f * static_cast<float>(eighth));
      const Body* shot = nullptr;
      // A skill with random powers may send something else, so up to 40 uses are allowed; the
      // first shot found ends the search.
      for (int attempt = 0; !shot && attempt < 4 * kUses; ++attempt) {
        Steps(kStepsUntilOver);
        Owner().MoveHipTo({0, 19});  // Clear of the floor, for the shots aimed down.
        arena->hands.PushStick(Stick(), aim);
        Steps(39);
        // Anything of that name that is out before the let-go was not sent by this skill, so it is
        // put away and can't be mistaken for the skill's shot.
        for (Object* automatic : Spawned(GetParam().shot)) automatic->SetActive(false);
        Flick(Stick(), aim, 1);
        // Some shots leave only a while after the let-go, so it looks again after each of up to 40
        // steps.
        for (int wait = 0; !(shot = findShot()) && wait < 40; ++wait) Steps(1);
      }
      ASSERT_TRUE(shot) << "no " << GetParam().shot;
      // Wrapped, so that angles on either side of zero compare well: a shot at 350 degrees for an
      // aim of 0 is 10 off, not 350.
      EXPECT_LT(std::abs(WrapDegrees(shot->Velocity().Angle() - aim.Angle())), 25) << eighth;
    }
  }
}

TEST_P(AllWeaponsTest, LetsItsHolderStandRunAndJump) {
  const Gait gait = MeasureGait(GetParam().id, 1);
  const auto isWithin = [](float least, float most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
  };
  EXPECT_GE(gait.restHeight, 0.8);
  EXPECT_LE(gait.restDrift, 1);
  EXPECT_THAT(gait.runRight, isWithin(5, GetParam().fastestRun));
  EXPECT_THAT(gait.runLeft, isWithin(5, GetParam().fastestRun));
  // Neither direction may be more than 1.2 times as fast as the other, so a weapon's weight can't
  // favour one side much.
  EXPECT_THAT(gait.runLeft / gait.runRight, isWithin(1 / 1.2f, 1.2f));
  EXPECT_THAT(gait.jumpHeight, isWithin(2.5, 5));
  EXPECT_LE(gait.hoverHeight, 2);
  EXPECT_LE(gait.maxJointGap, 0.3);
}

// These names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
const auto kNameOf = [](const testing::TestParamInfo<WeaponCase>& test) { return test.param.name; };
INSTANTIATE_TEST_SUITE_P(Each, AllWeaponsTest, testing::ValuesIn(kWeapons), kNameOf);
INSTANTIATE_TEST_SUITE_P(Each, AllShootersTest, testing::ValuesIn(Shooters()), kNameOf);

}  // namespace
}  // namespace yard
