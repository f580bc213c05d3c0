/*
 * Plays rounds to their end in the various modes and checks what follows: panels, reloads, scores,
 * analytics, held heads, health bars and kill zones. Most tests begin an arena, force a result
 * through the battle manager, then step the world or reload it and read the match and fighters
 * back. Match data outlives a reload while the battle manager does not, so scores are read from
 * the match and the manager is fetched afresh. Step counts are exact, so one more or fewer changes
 * the outcome.
 */
#include <set>

#include "battle/Sides.h"
#include "battle/match/EndGame.h"
#include "core/GameManager.h"
#include "core/events/EndGameProperties.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/Template.h"
#include "engine/render/views/CameraController.h"
#include "engine/render/views/SpriteView.h"
#include "engine/scene/LayerTable.h"
#include "playtest/fight/Duel.h"
#include "support/ArenaTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

using testing::ElementsAre;

class MatchFlowTest : public ArenaTest {
 protected:
  /// Ends the round, and gives what follows in the next six seconds, each with its time.
  std::string Ending(bool isPlayerWin) {
    const double start = GetWorld().Time().now;
    // Notes go into the arena's own list of requests, so events and panel requests come out in one
    // sequence.
    const auto note = [this](std::string what) {
      arena->requests.push_back({std::move(what), GetWorld().Time().now});
    };
    RegisterListener(Match(), EventID::EndGame, [note](EndGameProperties end) {
      note(fmt::format("EndGame({}, {}, {})", end.isWin, end.numberPlayerWin, end.numberEnemyWin));
    });
    // The handle turns false once this round's manager is gone, which is how a reload is noticed.
    const Handle<BattleManager> round = Battle();
    round->FinishRound(isPlayerWin);
    round->CheckEndGame();
    if (arena->session.WaitUntil([&] { return !round; }, 4)) note("reload");
    // Leaves time for what follows a reload: one at 3 seconds is watched until 5, which takes in
    // the panel closing at 4.5.
    arena->session.Wait(2);

    std::string text;
    for (const Arena::Request& request : arena->requests) {
      // Rounds to the nearest half second, so that a few steps of delay don't matter: 2.02 seconds
      // becomes 4.04 halves, then 4, and prints as 2.
      const double halfSeconds = std::round((request.time - start) * 2);
      text +=
          fmt::format("{}{} at {}", text.empty() ? "" : "; ", request.operation, halfSeconds / 2);
    }
    return text;
  }

  /// The story-stage events that have been sent, without the twins that carry the level.
  std::vector<std::string> StageEvents() {
    const std::string log = arena->session.Folder().Read("analytics.jsonl");
    std::vector<std::string> sent;
    for (const std::string name : {"level_end", "level_win", "level_lose"}) {
      // The quotes make the whole name match, so a longer name that merely contains it doesn't
      // count. The result follows the order of this list, not the order of sending.
      if (log.find('"' + name + '"') != std::string::npos) sent.push_back(name);
    }
    return sent;
  }

  static bool IsHeld(const FighterProbe& fighter) {
    return fighter.Part("Head").Require<Body>().GetConstraints() == Constraints::FreezeAll;
  }
};

TEST_F(MatchFlowTest, EachModeEndsItsRoundsInItsOwnWay) {
  constexpr const char* kNextRound = "ShowVSPanel at 2; reload at 3; CloseVSPanel at 4.5";
  // The flag in EndGame is true even where the left side loses a two-player match, so the two
  // counts after it tell who won.
  const struct {
    ModePlay mode;
    /// Rounds that each side has won before this one.
    int wins;
    bool isPlayerWin;
    const char* follows;
    std::vector<std::string> events;
  } cases[] = {
      {ModePlay::StoryMode, 1, false, "ShowReviveWindow at 1"},
      {ModePlay::StoryMode, 1, true, "EndGame(true, 2, 1) at 2", {"level_end"}},
      {ModePlay::StoryMode, 0, true, kNextRound, {"level_win"}},
      {ModePlay::StoryMode, 0, false, kNextRound, {"level_lose"}},
      {ModePlay::OnlineMatch, 1, false, "ShowReviveWindow at 1"},
      {ModePlay::OnlineMatch, 1, true, "EndGame(true, 2, 1) at 2"},
      {ModePlay::OnlineMatch, 0, true, kNextRound},
      {ModePlay::TwoPlayer, 1, false, "EndGame(true, 1, 2) at 2"},
      {ModePlay::TwoPlayer, 1, true, "EndGame(true, 2, 1) at 2"},
      {ModePlay::TwoPlayer, 0, false, kNextRound},
      {ModePlay::Survival, 0, true, "ShowRegenHealthPanel at 0"},
      {ModePlay::Survival, 0, false, "EndGame(true, 1, 0) at 2"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Begin({.mode = row.mode});
    // Both sides get the same score, so at 1 each the round settles the match, and at 0 each it
    // leads to another.
    Match().numberPlayerWin = Match().numberEnemyWin = row.wins;
    Match().configWeaponId = 1;
    EXPECT_EQ(Ending(row.isPlayerWin), row.follows);
    EXPECT_EQ(StageEvents(), row.events);

    const UserData& profile = GameManager::Instance().userData;
    const bool isStory = row.mode == ModePlay::StoryMode;
    // The conditions here stand for numbers, 1 where they hold and 0 elsewhere. The enemy's weapon
    // id, for one, must be 1 after a story round that leaves the match open, and 0 in the other
    // rows.
    EXPECT_EQ(Match().weaponEnemyId, isStory && row.wins == 0);
    EXPECT_EQ(profile.rankCampaign->numberWin, isStory && row.wins == 1 && row.isPlayerWin);
    EXPECT_EQ(profile.rankSurvival->numberBattle,
              row.mode == ModePlay::Survival && !row.isPlayerWin);
  }
}

TEST_F(MatchFlowTest, AWonSurvivalRoundCarriesAtLeastOneHealth) {
  for (const auto& [left, carried] : {std::pair{37.5f, 37.5f}, std::pair{0.0f, 1.0f}}) {
    Begin({.mode = ModePlay::Survival});
    EXPECT_FALSE(IsHeld(Left()) || Right().Root().IsActive());
    // The win is settled before health is taken, because a drop to zero in an open round would
    // lose it. With 0 left, the next round starts at 1.
    Battle().FinishRound(true);
    Battle().ReduceHealth(true, HealthBar::kMaxHealth - left);
    Battle().CheckEndGame();
    arena->Reload();
    EXPECT_EQ(Left().Health().currentHealth, carried);
    EXPECT_EQ(Match().roundSurvival, 2);
  }
}

TEST_F(MatchFlowTest, EachWonSurvivalRoundDrawsItsWaveAnew) {
  Begin({.mode = ModePlay::Survival});
  std::set<int> layouts;
  for (int round = 0; round < 8; ++round) {
    Battle().FinishRound(true);
    Battle().CheckEndGame();
    // A set keeps distinct ids only, so repeats are fine as long as eight rounds show at least two
    // layouts.
    layouts.insert(Match().mapSurvivalId);
    arena->Reload();
  }
  EXPECT_GT(layouts.size(), 1);
}

TEST_F(MatchFlowTest, HeadsAreHeldFor98StepsAndAgainOnceTheRoundIsDecided) {
  Begin().Steps(98);
  EXPECT_TRUE(IsHeld(Left()) && IsHeld(Right()));
  Steps(1);
  EXPECT_FALSE(IsHeld(Left()) || IsHeld(Right()));

  Battle().ReduceHealth(true, HealthBar::kMaxHealth);
  // This blow lands when the round is already lost, so it must not give the player a win: the
  // score stays 0 to 1.
  Battle().ReduceHealth(false, HealthBar::kMaxHealth);
  EXPECT_TRUE(IsHeld(Left()) && IsHeld(Right()));
  EXPECT_EQ(std::pair(Match().numberPlayerWin, Match().numberEnemyWin), std::pair(0, 1));
  const auto& camera = *GetWorld().FindActive<CameraController>();
  EXPECT_EQ(std::pair(camera.horizontalSmoothness, camera.verticalSmoothness),
            std::pair(0.15f, 0.15f));
  // Once the round is decided, the camera follows the winner alone.
  const auto& targets = camera.targets;
  ASSERT_EQ(targets.size(), 1);
  EXPECT_TRUE(targets[0].object->IsWithin(Right().Root()));
  EXPECT_EQ(std::pair(targets[0].horizontalInfluence, targets[0].verticalInfluence),
            std::pair(1.0f, 1.0f));
}

TEST_F(MatchFlowTest, AHealthBarShowsItsShareForAHundredStepsAfterEachChange) {
  Begin({.mode = ModePlay::Survival}).Steps(1);
  const auto isShown = [] {
    return Left().Health().GetObject().Require<SpriteView>().color.a == 1;
  };
  EXPECT_FALSE(isShown()) << "a survival round starts with it hidden";

  Begin().Steps(150);
  const HealthBar& bar = Left().Health();
  EXPECT_FALSE(isShown());
  EXPECT_LT(Distance(bar.GetObject().Position(), Left().Part("Head").Position() + Vec2{0, 3.1f}),
            0.3)
      << "over the head";
  // Taking 25 of 100 leaves the fill at 0.75 of its width. The bar still shows on the hundredth
  // step and is hidden on the next.
  Battle().ReduceHealth(true, 25);
  Steps(100);
  EXPECT_TRUE(isShown());
  EXPECT_EQ(bar.GetObject().Find("Fill")->LocalScale().x, 0.75f);
  Steps(1);
  EXPECT_FALSE(isShown());
}

TEST_F(MatchFlowTest, HeadsHeldByARoundDecidedEarlyAreLetGoOnTheStepAsEver) {
  Begin().Steps(10);
  Battle().ReduceHealth(false, HealthBar::kMaxHealth);
  // With the 10 steps before, this makes 98, the last step on which heads are held in an
  // undisturbed round. The early decision must neither shorten nor extend that.
  Steps(88);
  EXPECT_TRUE(IsHeld(Left()) && IsHeld(Right()));
  Steps(1);
  EXPECT_FALSE(IsHeld(Left()) || IsHeld(Right()));
}

TEST_F(MatchFlowTest, AKillZoneTakesTheFighterWhoTouchesItEvenOneWhoWasAGhostThen) {
  BeginStandOff();
  GhostState ghost;
  // The fighter turns ghost before the zone exists, so the first touch happens while it can't
  // count. Leaving that state brings no fresh entry, yet the zone must still take the fighter.
  ghost.Enter(Right().Root());
  GetWorld().Instantiate(Template::Parse(GetWorld().GetResources(), "Zone", R"({"layer": "Ground",
      "position": [9, 2], "BoxCollider": {"size": 6, "isTrigger": true}, "EndGame": {}})"));
  Steps(5);
  EXPECT_FALSE(Battle().IsRoundOver());
  ghost.Leave();
  Steps(2);
  EXPECT_TRUE(Battle().IsRoundOver() && Battle().isWin);
  EXPECT_EQ(Right().Health().currentHealth, 0);
}

TEST_F(MatchFlowTest, AKillZoneTellsTheSidesByLayerAndBootAndLetsTheSliceThrough) {
  using namespace layers;
  const struct {
    const char* name;
    Layer layer;
    bool isBoot;
    /// Whether the round is over, whether the player won it, and the two healths after.
    bool isOver, isWin;
    float left, right;
  } cases[] = {
      {"Piece", kEnemy, false, true, true, 100, 0},
      {"Piece", kPlayer, false, true, false, 0, 100},
      {"Slice Teleportation", kEnemy, false, false, false, 100, 100},
      {"Slice Teleportation", kPlayer, false, false, false, 100, 100},
      {"Boot", kFloorBlue, true, true, false, 0, 100},
      {"Boot", kFloorRed, true, true, true, 100, 0},
      // Both sides lose it, and the player's win comes first.
      {"Boot", kPlayer, true, true, true, 0, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} on layer {}", row.name, static_cast<int>(row.layer)));
    BeginStandOff({.left = kBoot});
    Object* toucher = &Left().HeldWeapon().GetObject();
    if (row.isBoot) {
      Left().Root().ForEach<Collider>([&](Collider& part) {
        // With the other colliders off, only the boot can touch the zone, so the result depends on
        // its layer alone.
        if (&part.GetObject() != toucher) part.SetEnabled(false);
      });
    } else {
      toucher = &GetWorld().Instantiate(Template::Parse(
          GetWorld().GetResources(), "Piece",
          R"({"position": [0, 12], "Body": {}, "CircleCollider": {"radius": 0.3}})"));
      // The name is part of what is tested: a slice passes on the same layers on which a piece
      // ends the round.
      toucher->name = row.name;
    }
    toucher->SetLayer(row.layer);
    // The zone comes last, on top of the toucher, so the first contact already sees the final name
    // and layer.
    GetWorld()
        .Instantiate(Template::Parse(GetWorld().GetResources(), "Zone", R"({"layer": "Ground",
        "BoxCollider": {"size": 1, "isTrigger": true}, "EndGame": {}})"))
        .SetPosition(toucher->Position());
    Steps(2);
    EXPECT_EQ(Battle().IsRoundOver(), row.isOver);
    EXPECT_EQ(Battle().isWin, row.isWin);
    EXPECT_EQ(Left().Health().currentHealth, row.left);
    EXPECT_EQ(Right().Health().currentHealth, row.right);
  }
}

TEST_F(MatchFlowTest, DuelsEndByDamageAndRepeatExactlyFromASeed) {
  const auto play = [&](uint64_t seed) { return PlayDuelRound(Begin({.right = 1, .seed = seed})); };
  const DuelRound round = play(7);
  EXPECT_EQ(round.endedBy, "health");
  // Replaying a seed must give the same final state, and another seed a different one, which shows
  // that the seed really has an effect.
  EXPECT_EQ(play(7).stateHash, round.stateHash);
  EXPECT_NE(play(8).stateHash, round.stateHash);
}

TEST_F(MatchFlowTest, TheLayerNumbersAreThoseOfTheTable) {
  const LayerTable& table = LayerTable::Of(Begin().GetWorld().GetResources());
  using namespace layers;
  // Found in the order of the names, which must match the order of the constants below; a new
  // layer goes into the same place in both.
  std::vector<Layer> found;
  for (const char* name : {"Player", "PlayerAttack", "Ground", "Enemy", "EnemyAttack", "FloorBlue",
                           "FloorRed", "Ghost"}) {
    found.push_back(table.Find(name));
  }
  EXPECT_THAT(found, ElementsAre(kPlayer, kPlayerAttack, kGround, kEnemy, kEnemyAttack, kFloorBlue,
                                 kFloorRed, kGhost));
}

}  // namespace
}  // namespace yard
