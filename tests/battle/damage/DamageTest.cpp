#include <list>

#include "battle/damage/Spawning.h"
#include "data/tables/ConfigWeaponStats.h"
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

/// Shots of player one's against loose targets high over the arena, where nothing else is.
class DamageTest : public ArenaTest {
 protected:
  static constexpr Vec2 kRange{0, 15};

  DamageTest() { BeginStandOff(); }

  const Template& Parse(const std::string& json) {
    return templates.emplace_back(Template::Parse(GetWorld().GetResources(), "Test", json));
  }

  Body& Target(std::string_view tag, Vec2 offset = {}) {
    Object& target = GetWorld().Instantiate(Parse(
        R"({"layer": "Enemy", "Body": {"mass": 1000, "gravityScale": 0}, "CircleCollider": {}})"));
    // The tag decides what kind of part is struck. The great mass and the lack of gravity keep the
    // target in place between steps.
    target.tag = tag;
    target.SetPosition(kRange + offset);
    return target.Require<Body>();
  }

  /// Touching the target from its left.
  Handle<Object> Shoot(bool isWeapon, bool isTrigger = false) {
    const Template& shot = Parse(fmt::format(
        R"({{"layer": "PlayerAttack", "Body": {{"gravityScale": 0}}, "CircleCollider": {{"isTrigger": {}}},
            "CharacterDamageController": {{"isWeapon": {}, "hitImpactTemplate": "Effects/Hit"}}}})",
        isTrigger, isWeapon));
    const Handle<Object> spawned =
        SpawnFor(Left().Controller(), shot, {.position = kRange - Vec2{0.99f, 0}, .damage = 12});
    Steps(1);
    return spawned;
  }

  // Puts the health back to full as it reads it, so each call gives only the damage since the last
  // one and the right fighter never runs out.
  static float TakeDamage() {
    return HealthBar::kMaxHealth -
           std::exchange(Right().Health().currentHealth, HealthBar::kMaxHealth);
  }

  // A list, because Parse hands out references that have to stay valid as more templates are
  // added; a vector would move them.
  std::list<Template> templates;
};

TEST_F(DamageTest, AShotHurtsByWhatItStrikesAndIsSpentOnIt) {
  // Every shot carries 12: a part takes half of it, 6, a weak point two thirds, 8, and the head
  // 10.
  const struct {
    const char* tag;
    float damage;
    bool isSpent;
  } cases[] = {{"Head", 10, true},
               {"WeakPoint", 8, true},
               {"Parts", 6, true},
               {"Weapon", 0, true},
               {"Ground", 0, false}};
  for (const auto& row : cases) {
    Object& target = Target(row.tag).GetObject();
    const Handle<Object> shot = Shoot(false);
    EXPECT_FLOAT_EQ(TakeDamage(), row.damage) << row.tag;
    EXPECT_EQ(shot->IsActive(), !row.isSpent) << row.tag;
    target.Destroy();
    shot->Destroy();
  }
  EXPECT_EQ(Left().Health().currentHealth, HealthBar::kMaxHealth);
}

TEST_F(DamageTest, AHitBoxRestsFiveStepsAfterAHit) {
  // The comma operator places the target first, then shoots.
  const Handle<Object> blade = (Target("Parts"), Shoot(true, true));
  EXPECT_EQ(TakeDamage(), 6);
  const auto strikeAgainIn = [&](int steps) {
    Steps(steps - 1);
    // Target adds kRange itself, so it is taken off here to land exactly on the blade.
    Target("Parts", blade->Position() - kRange);
    Steps(1);
    return TakeDamage();
  };
  // Counted from the first hit at step 0, these strikes fall on steps 5, 6, 7, 10, 11 and 12. Step
  // 5 is still within the rest. The hits on 6 to 10 do not push, so they start no new rest; the
  // one on 11 pushes again, which is why 12 does nothing.
  EXPECT_EQ(strikeAgainIn(5), 0);
  EXPECT_EQ(strikeAgainIn(1), 6);
  EXPECT_EQ(strikeAgainIn(1), 6) << "only a hit that also pushes starts the rest again";
  // Pushes rest ten steps.
  EXPECT_EQ(strikeAgainIn(3), 6);
  EXPECT_EQ(strikeAgainIn(1), 6);
  EXPECT_EQ(strikeAgainIn(1), 0);
}

TEST_F(DamageTest, ABladePushesAPartByItsRowsForceHarderTheFasterItGoesUpToALimit) {
  const Handle<Object> blade = Shoot(true, true);
  blade->Require<CharacterDamageController>().SetStats(
      {.damage = 12, .forceHead = 2000, .forceParts = 1000, .forceWeakPoint = 3000});
  const auto pushAt = [&](std::string_view tag, float speed) {
    Body& struck = Target(tag);
    // Switching the blade off and on makes this a fresh hit. Calls are only two steps apart, well
    // within the ten steps for which pushes rest.
    blade->SetActive(false);
    blade->SetPosition(kRange - Vec2{0.99f, 0});
    blade->SetActive(true);
    // Across the line to what it strikes, so that how far the push reaches stays the same.
    blade->Require<Body>().SetVelocity({0, speed});
    Steps(2);
    const float push = struck.Velocity().x;
    struck.GetObject().Destroy();
    return push;
  };
  // At 6 units a second a punch is at its strongest, 40, and reaches 0.99 units.
  const float strongest = pushAt("Parts", 6);
  ASSERT_GT(strongest, 0);
  const struct {
    const char* tag;
    float speed;
    float push;
  } cases[] = {
      {"Parts", 12, 1},
      {"Parts", 2, 0.5f},
      {"Head", 12, 2},
      {"WeakPoint", 12, 4.5f},
  };
  // Pushes are compared as ratios to `strongest`. Doubling the speed from 6 to 12 adds nothing, a
  // speed of 2 still gives half, and a weak point gets 1.5 times its threefold force, 4.5.
  for (const auto& row : cases) {
    EXPECT_NEAR(pushAt(row.tag, row.speed) / strongest, row.push, row.push / 100)
        << row.tag << " at " << row.speed;
  }
}

TEST_F(DamageTest, AKnockBackOfItsOwnIsNotLeftInThePooledEffectForOthers) {
  const Handle<Object> blade = Shoot(true, true);
  const auto reachOfAHitBy = [&](FunctionRef<void()> strike) {
    Object& target = Target("Parts").GetObject();
    strike();
    const float reach = Spawned("Hit").at(0)->Find("KnockBack")->Require<CircleCollider>().radius;
    target.Destroy();
    // Gives the effect time to return to the pool, so that the next hit takes up the same one.
    Steps(30);
    return reach;
  };
  blade->Require<CharacterDamageController>().SetKnockBack(500, 3);
  // The blade is already in place, so one step is enough to strike the new target.
  EXPECT_EQ(reachOfAHitBy([&] { Steps(1); }), 3);
  blade->Destroy();
  EXPECT_LT(reachOfAHitBy([&] { Shoot(false); }), 3);
}

TEST_F(DamageTest, AClashStunsTheOwnerAndThrowsTheOtherWeaponBack) {
  Body& other = Target("Weapon");
  other.SetVelocity({-4, 0});
  const Handle<Object> blade = Shoot(true);
  const float speed = blade->Require<Body>().Velocity().Length();
  EXPECT_NEAR(Left().Controller().handStun, speed * 5, 1e-3);

  blade->Require<CharacterDamageController>().forceWeapon = 1000;
  blade->SetActive(false);
  blade->SetPosition(other.Position() - Vec2{0.99f, 0});
  blade->SetActive(true);
  Steps(2);
  // It set out at -4, so above -2 at least half of its approach has been taken away.
  EXPECT_GT(other.Velocity().x, -2);
}

}  // namespace
}  // namespace yard
