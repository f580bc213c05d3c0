/*
 * Checks the maps and their hazards in a two-player arena where nobody touches the controls. Maps
 * are found by reading the fight scene's own template, so the lists tested are the ones the scene
 * names. Props are put in with Place and watched through FighterProbe, mostly by health and by how
 * many footing parts are enabled. Reload gives a fresh round, after which objects and probes have
 * to be fetched again.
 */
#include <gmock/gmock.h>

#include "battle/fighter/Balance.h"
#include "battle/fighter/Foot.h"
#include "battle/match/BattleManager.h"
#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/CameraBoundaries.h"
#include "engine/render/views/GradientView.h"
#include "playtest/fight/Arena.h"

namespace yard {
namespace {

/// Two players who touch nothing, so that only the map acts.
class MapsTest : public testing::Test {
 protected:
  Object& Place(std::string_view path, Vec2 position = {}) {
    World& world = arena.GetWorld();
    return world.Instantiate(world.GetResources().Load<Template>(path), nullptr,
                             [&](Object& object) { object.SetPosition(position); });
  }

  /// The paths of a field of the fight scene's BattleManager: one map, or a list of them.
  std::vector<std::string> MapPaths(std::string_view field) {
    // The first "BattleManager" is the child object and the second its component. Each Find is
    // dereferenced unchecked, so the field has to exist in the scene.
    const Json scene = arena.GetWorld().GetResources().Load<Template>("Scenes/Gameplay").Root();
    const Json maps =
        *scene.Find("children")->Find("BattleManager")->Find("BattleManager")->Find(field);
    if (!maps.IsArray()) return {maps.AsText()};
    std::vector<std::string> paths;
    for (size_t i = 0; i < maps.Size(); ++i) paths.push_back(maps[i].AsText());
    return paths;
  }

  /// The paths of the tutorial's map, the easy pool and the full list.
  std::vector<std::string> DuelMaps() {
    // Nothing removes duplicates: a map named in two of the fields is returned, and tested, twice.
    std::vector<std::string> paths;
    for (const char* field : {"mapTutorial", "poolMapEasy", "maps"}) {
      std::ranges::copy(MapPaths(field), std::back_inserter(paths));
    }
    return paths;
  }

  // Counts the enabled Foot and Balance components. The total depends on the fighter's build, so
  // tests compare it with a count taken beforehand, or with 0 for a fighter that has been tripped.
  static int PartsWithFooting(const FighterProbe& fighter) {
    int count = 0;
    fighter.Root().ForEach<Foot>([&](const Foot& foot) { count += foot.IsEnabled() ? 1 : 0; });
    fighter.Root().ForEach<Balance>(
        [&](const Balance& part) { count += part.IsEnabled() ? 1 : 0; });
    return count;
  }

  Arena arena{{.mode = ModePlay::TwoPlayer}};
};

TEST_F(MapsTest, IdleFightersStandUnhurtAfterFiveSecondsOnEveryMap) {
  for (const std::string& path : DuelMaps()) {
    SCOPED_TRACE(path);
    arena.Reload();
    // The reloaded round stands on the Lawn. It has to go before the map is placed, or its ground
    // could hold up fighters that the tested map would let fall.
    arena.GetWorld().FindObject("Lawn")->Destroy();
    Place(path);
    arena.session.Wait(5);
    for (const FighterProbe& fighter : {FighterProbe::Left(), FighterProbe::Right()}) {
      EXPECT_EQ(fighter.Health().currentHealth, HealthBar::kMaxHealth);
      // Full health alone would not show a fighter lying down; the height of the head does.
      EXPECT_NEAR(fighter.Part("Head").Position().y, 3.3, 1);
    }
  }
}

TEST_F(MapsTest, LeavingTheArenaLosesTheRound) {
  // One point beyond the left side, one beyond the right and high up, and one below the ground.
  for (const Vec2 outside : {Vec2{-30, 3}, Vec2{40, 25}, Vec2{0, -14}}) {
    arena.Reload();
    FighterProbe::Right().MoveHipTo(outside);
    arena.Steps(5);
    EXPECT_TRUE(BattleManager::Instance().IsRoundOver()) << outside.x;
    EXPECT_TRUE(BattleManager::Instance().isWin);
  }
}

TEST_F(MapsTest, AMineIgnoresACrateAndHurtsEitherSideAlike) {
  const Object& untouched = Place("Maps/Kit/Mine");
  Place("Maps/Kit/Loose", {0, 2});
  arena.session.Wait(3);
  EXPECT_TRUE(untouched.IsActive());

  // The second blast comes out of the pool.
  for (const FighterProbe& fighter : {FighterProbe::Left(), FighterProbe::Right()}) {
    // On the second pass this also shows that the blast under the left fighter did not reach the
    // right one.
    EXPECT_EQ(fighter.Health().currentHealth, HealthBar::kMaxHealth);
    const Object& mine = Place("Maps/Kit/Mine", fighter.Part("Foot_L").Position());
    // The first of these steps makes the contact and the mine goes off three steps later, so it is
    // still there after 3 and gone after 4.
    arena.Steps(3);
    EXPECT_TRUE(mine.IsActive());
    arena.Steps(1);
    EXPECT_FALSE(mine.IsActive()) << "it goes off on the third step after it is touched";
    arena.session.Wait(1.5);
    // Of 100 health, a blast takes more than 10 and less than 30.
    EXPECT_THAT(fighter.Health().currentHealth, testing::AllOf(testing::Gt(70), testing::Lt(90)));
  }
}

TEST_F(MapsTest, ABananaTripsOnlyByTheFootAndAlwaysGivesTheFeetBack) {
  const FighterProbe fighter = FighterProbe::Left();
  const int all = PartsWithFooting(fighter);
  Object& onHead = Place("Maps/Kit/Banana", fighter.Part("Head").Position() + Vec2{0, 1.1f});
  arena.Steps(10);
  EXPECT_EQ(PartsWithFooting(fighter), all);
  // Left alone, it could slide off the head and reach the feet during the checks below.
  onHead.Destroy();

  // The footing has to come back both when the banana is removed in the middle of the fall and
  // when it runs its full 100 steps and switches itself off.
  for (const bool isTakenAway : {true, false}) {
    Object& banana = Place("Maps/Kit/Banana", fighter.Part("Foot_L").Position());
    arena.Steps(99);
    EXPECT_EQ(PartsWithFooting(fighter), 0);
    if (isTakenAway) {
      banana.SetActive(false);
    } else {
      arena.Steps(1);
      EXPECT_FALSE(banana.IsActive());
    }
    EXPECT_EQ(PartsWithFooting(fighter), all);
  }
}

TEST_F(MapsTest, TheMapDecidesTheCloudTheBoundsTheCameraLimitAndTheSky) {
  struct Case {
    int map;
    std::string_view name;
    bool hasCloud;
    bool isLarge;
    std::string_view skyTop, skyBottom;
  };
  // The Lawn has a cloud but normal bounds, so the two settings are seen to be separate. Only the
  // large map turns off the camera's right limit.
  for (const Case& expected : {Case{0, "Lawn", true, false, "#4fb0f2", "#dff6f4"},
                               Case{11, "Circuit", false, false, "#14123a", "#4a3888"},
                               Case{14, "Minefield", false, false, "#0e1c40", "#2c5890"},
                               Case{22, "Docklands", true, true, "#38a8f0", "#e4fcf4"}}) {
    SCOPED_TRACE(expected.map);
    Arena round({.map = expected.map});
    World& world = round.GetWorld();
    EXPECT_NE(world.FindObject(expected.name), nullptr);
    EXPECT_EQ(world.FindObject("Cloud")->IsActive(), expected.hasCloud);
    EXPECT_EQ(world.FindObject("BoundLarge")->IsActive(), expected.isLarge);
    EXPECT_EQ(world.FindObject("BoundNormal")->IsActive(), !expected.isLarge);
    EXPECT_EQ(world.FindObject("Camera")->Require<CameraBoundaries>().useRight, !expected.isLarge);
    const auto& sky = world.FindObject("Sky")->Require<GradientView>();
    EXPECT_EQ(sky.startColor, Color::Parse(expected.skyTop));
    EXPECT_EQ(sky.endColor, Color::Parse(expected.skyBottom));
  }
}

TEST_F(MapsTest, ThePlayerMeetsTheFullListOnlyAfterTenStagesWon) {
  const auto hasEasyMap = [&] {
    return std::ranges::any_of(MapPaths("poolMapEasy"), [&](const std::string& path) {
      // A map's object bears the last part of its path, so "Maps/Kit/Mine" would be looked up as
      // "Mine". Without a slash, rfind gives npos, which plus 1 is 0, and the whole path is used.
      return arena.GetWorld().FindObject(path.substr(path.rfind('/') + 1)) != nullptr;
    });
  };
  EXPECT_FALSE(hasEasyMap());
  auto& stages = GameManager::Instance().userData.stageDatas;
  stages.resize(10);
  // However the game was told to choose, a newcomer gets a gentle map, and no cloud.
  for (int round = 0; round < 4; ++round) {
    // Several rounds, so that one lucky pick from the full list cannot pass for the easy pool.
    arena.Reload();
    EXPECT_TRUE(hasEasyMap());
    EXPECT_FALSE(arena.GetWorld().FindObject("Cloud")->IsActive());
  }
  // Ten records still draw from the easy pool; the eleventh opens the full list.
  stages.push_back({11, 1});
  arena.Reload();
  EXPECT_FALSE(hasEasyMap());
}

}  // namespace
}  // namespace yard
