/*
 * Runs survival rounds, from small made-up waves to the real layouts, and checks how enemies
 * appear, fall, return and wound the player. BeginWave swaps in a wave that the fixture owns and
 * reloads, after which tests step the world and look enemies up by name among the active roots.
 * Strike stands in for a weapon, so that blows have a chosen speed. The last test lets a bot clear
 * each layout with each weapon.
 */
#include <set>

#include "battle/Sides.h"
#include "battle/match/EndGame.h"
#include "battle/survival/CollisionSurvival.h"
#include "core/GameManager.h"
#include "engine/content/Template.h"
#include "engine/render/views/SpriteView.h"
#include "playtest/fight/StickBot.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

// The layout test checks this against the table's size, so a layout added there can't go untested
// unnoticed.
constexpr int kLayouts = 4;
constexpr int kWeapons = 24;

class SurvivalTest : public ArenaTest {
 protected:
  /// On the bare map, with one point that sends `count` enemies `delay` seconds apart.
  void BeginWave(int count, float delay) {
    Begin({.mode = ModePlay::Survival});
    wave = {.allEnemy = count, .spawnPointDatas = {{.numberEnemy = count, .timeDelay = delay}}};
    // The match holds a pointer to the wave, so the wave is a member that outlives the reloads,
    // and not a local.
    Match().dataSurvival = &wave;
    // The wave takes effect in the round that the reload starts.
    arena->Reload();
  }

  std::vector<Object*> Enemies() {
    std::vector<Object*> found;
    for (Object* root : GetWorld().Roots()) {
      // A felled enemy is switched off and used again later, so inactive ones have to be left out.
      if (root->name == "SurvivalEnemy" && root->IsActive()) found.push_back(root);
    }
    return found;
  }

  /// Something tagged as a weapon flies through the whole enemy.
  void Strike(Object& enemy, float speed = 20) {
    const Template blow = Template::Parse(GetWorld().GetResources(), "Blow", R"({
        "layer": "PlayerAttack", "tag": "Weapon", "Body": {"gravityScale": 0}, "CircleCollider": {"radius": 2, "isTrigger": true}})");
    Object& object = GetWorld().Instantiate(blow);
    object.SetPosition(enemy.Find("Body")->Position());
    // With gravity off, it strikes at just the speed given, which the impact power test relies on.
    object.Require<Body>().SetVelocity({speed, 0});
    Steps(1);
    object.Destroy();
  }

  SpawnSurvivalData wave;
};

TEST_F(SurvivalTest, AStruckEnemyGoesLimpCountsOnceAndComesBackWhole) {
  BeginWave(2, 3);
  Steps(50);
  ASSERT_EQ(Enemies().size(), 1);
  Object& enemy = *Enemies()[0];
  const float standing = enemy.Find("Head")->Position().y;
  Strike(enemy);
  // The second blow hits an enemy that is already down, and must not count as another kill.
  Strike(enemy);
  Steps(45);
  EXPECT_LT(enemy.Find("Head")->Position().y, standing - 0.7f);
  EXPECT_EQ(Match().NumberEnemyKill(), 0);
  // The kill counts between 45 and 55 steps after the second blow; until then the enemy only lies
  // limp.
  Steps(10);
  EXPECT_EQ(Match().NumberEnemyKill(), 1);
  EXPECT_TRUE(Enemies().empty());

  Steps(100);
  // The second enemy is the very object that was felled, which is why the reference taken above
  // still holds.
  ASSERT_THAT(Enemies(), testing::ElementsAre(&enemy));
  EXPECT_NEAR(enemy.Find("Head")->Position().y, standing, 0.7);
  EXPECT_LT(enemy.Find("Hip")->Position().x, 17) << "it heads for the player again";
  Strike(enemy);
  Steps(55);
  // Two kills make up the wave of two, so the round is won.
  EXPECT_TRUE(Battle().IsRoundOver() && Battle().isWin);
}

TEST_F(SurvivalTest, OnlyABlowFasterThanItsImpactPowerFellsAnEnemy) {
  BeginWave(1, 0);
  Steps(2);
  ASSERT_EQ(Enemies().size(), 1);
  Object& enemy = *Enemies()[0];
  // Held still, the enemy adds no speed of its own, so the blow's speed alone decides.
  enemy.ForEach<Body>([](Body& part) { part.SetConstraints(Constraints::FreezeAll); });
  // Its template leaves the impact power at 1.
  Strike(enemy, 1);
  // Longer than a felled enemy takes to be counted, so a count of 0 means that it was not felled.
  // A blow at exactly the impact power is not enough.
  Steps(70);
  EXPECT_EQ(Match().NumberEnemyKill(), 0);
  Strike(enemy, 1.1f);
  Steps(70);
  EXPECT_EQ(Match().NumberEnemyKill(), 1);
}

TEST_F(SurvivalTest, AnEnemyBumpedAgainAndAgainTurnsUntouchableForAWhile) {
  BeginWave(1, 0);
  Steps(2);
  ASSERT_EQ(Enemies().size(), 1);
  const Object& body = *Enemies()[0]->Find("Body");
  const Layer own = body.GetLayer();
  const Template bump = Template::Parse(GetWorld().GetResources(), "Bump", R"({
      "layer": "Player", "Body": {"type": "Kinematic"}, "CircleCollider": {"radius": 0.4}})");
  Object& fist = GetWorld().Instantiate(bump);
  // Each touch adds 20 steps, and each step takes one away; from 70 on, it is a ghost.
  int bumps = 0;
  while (body.GetLayer() == own && bumps < 10) {
    fist.SetPosition(body.Position());
    fist.SetActive(true);
    Steps(1);
    fist.SetActive(false);
    Steps(4);
    ++bumps;
  }
  EXPECT_EQ(body.GetLayer(), layers::kGhost);
  // A bump and its pause take 5 steps, a net gain of 15, so the peaks are 20, 35, 50, 65 and 80,
  // and the fifth is the first to reach 70.
  EXPECT_EQ(bumps, 5);
  // About 75 steps are left, so after 40 the count is well below 70 and the enemy is still a
  // ghost; 60 more use it up.
  Steps(40);
  EXPECT_EQ(body.GetLayer(), layers::kGhost);
  Steps(60);
  EXPECT_EQ(body.GetLayer(), own);
}

TEST_F(SurvivalTest, EnemiesWearDownAnIdlePlayerHalfAsFastThroughTheShieldBonus) {
  const auto firstWound = [&](bool hasShield) {
    BeginWave(3, 1);
    Match().hasSurvivalShield = hasShield;
    // Without weapons, the player can't fell the enemies that are meant to wound him.
    Left().Part("Weapons").SetActive(false);
    const float& health = Left().Health().currentHealth;
    EXPECT_TRUE(arena->session.WaitUntil([&] { return health < HealthBar::kMaxHealth; }, 15));
    return HealthBar::kMaxHealth - health;
  };
  const float unshielded = firstWound(false);
  EXPECT_NEAR(unshielded, 1.4f, 1e-3) << "what a touch costs";
  EXPECT_NEAR(firstWound(true), unshielded / 2, 1e-3);
  EXPECT_TRUE(arena->session.WaitUntil([&] { return Battle().IsRoundOver(); }, 90));
  EXPECT_FALSE(Battle().isWin);
}

TEST_F(SurvivalTest, TheBonusesLastOneRound) {
  Begin({.mode = ModePlay::Survival});
  Match().hasSurvivalAttack = Match().hasSurvivalShield = true;
  arena->Reload();
  // Straight after a reload, a weapon is ready only through the attack bonus; without it, the
  // warm-up comes first.
  EXPECT_TRUE(Battle().playerWeapon->CanAttack());
  Battle().FinishRound(true);
  Battle().CheckEndGame();
  arena->Reload();
  EXPECT_FALSE(Battle().playerWeapon->CanAttack());
  // Half the damage, as with a shield, would leave 90.
  Battle().ReduceHealth(true, 20);
  EXPECT_EQ(Left().Health().currentHealth, 80) << "the shield is gone";
}

TEST_F(SurvivalTest, EnemiesWearTheHenchmensSkins) {
  BeginWave(12, 0);
  Steps(30);
  std::set<const Sprite*> heads;
  for (const int henchman : {13, 14, 15}) {
    heads.insert(GameManager::Instance().configCharacterSkin.Find(henchman)->head);
  }
  ASSERT_EQ(Enemies().size(), 12);
  for (Object* enemy : Enemies()) {
    // Sprites are compared by address, so the enemy must wear the table's own head and not a
    // lookalike.
    EXPECT_TRUE(heads.contains(enemy->Find("Head")->Require<SpriteView>().sprite));
  }
}

class EveryWaveTest : public SurvivalTest, public testing::WithParamInterface<int> {};

TEST_P(EveryWaveTest, CanBeClearedWithThisWeapon) {
  for (int layout = 0; layout < kLayouts; ++layout) {
    Begin({.left = GetParam(), .map = layout, .mode = ModePlay::Survival});
    ASSERT_EQ(GameManager::Instance().configSurvivalSpawn.spawnSurvivalDatas.size(), kLayouts);
    ASSERT_FALSE(GetWorld().FindActive<EndGame>()) << "a survival map must be closed";

    StickBot bot(arena->session, 6, 1);
    const auto fightOn = [&] {
      // Refilled at each check, so small wounds don't add up to a loss and only the clearing of
      // the wave is tested.
      Left().Health().currentHealth = HealthBar::kMaxHealth;
      bot.Play();
      return Battle().IsRoundOver();
    };
    EXPECT_TRUE(arena->session.WaitUntil(fightOn, 180)) << "layout " << layout;
    EXPECT_EQ(Match().NumberEnemyKill(), Match().dataSurvival->allEnemy);
  }
}

// The end is not included, so the weapon ids run from 0 to 23.
INSTANTIATE_TEST_SUITE_P(Each, EveryWaveTest, testing::Range(0, kWeapons));

}  // namespace
}  // namespace yard
