/*
 * Checks the life of objects in a world: the order of hooks, time and steps, routines and timers,
 * scene loading, transforms and pooling. Most hook checks rest on a component that writes each
 * hook into a journal kept by the world, which a test empties with Take before the part it cares
 * about. Destruction and scene loading are only requested by their calls and happen in a later
 * step, so tests look at handles both before and after it.
 */
#include "support/WorldTest.h"

#include "engine/scene/ObjectPool.h"
#include "support/ExpectedErrors.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Writes its hooks into the world's journal.
class Witness : public Component {
 public:
  std::string failsIn;
  int counter = 0;
  YARD_FIELDS(Witness, Component, failsIn)

  Routine Count(Wait wait) {
    while (true) {
      co_await wait;
      ++counter;
    }
  }

  Routine SwitchOff() {
    co_await NextFrame();
    // Switching off does not cut the routine short here: it runs on to its next co_await and is
    // dropped there, so "went on" is written and "woke" is not.
    GetObject().SetActive(false);
    Note("went on");
    co_await NextFrame();
    Note("woke");
  }

 private:
  void Note(const std::string& hook) {
    GetWorld().Use<Journal>().push_back(GetObject().name + " " + hook);
    // Throws after writing, so a failing hook still appears in the journal.
    if (hook == failsIn) throw std::runtime_error("oops");
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
YARD_COMPONENT(Witness)

class SceneTest : public WorldTest {
 protected:
  Journal Take() { return std::exchange(world.Use<Journal>(), {}); }
  Witness& Lone() { return Build(R"({"name": "A", "Witness": {}})").Require<Witness>(); }
  Object& Pair() {
    return Build(R"({"name": "A", "children": {"B": {"Witness": {}}}, "Witness": {}})");
  }
};

TEST_F(SceneTest, HooksRunInOrderWithParentsFirst) {
  const Handle<Object> pair = Pair();
  // The whole tree is created before its first object is enabled.
  EXPECT_THAT(Take(), ElementsAre("A create", "B create", "A enable", "B enable"));
  world.Frame(2 * kStepLength);
  // Two step lengths in one frame give two steps but one start, one frame and one late hook, and
  // each phase passes through both objects before the next begins.
  EXPECT_THAT(Take(), ElementsAre("A start", "B start", "A step", "B step", "A step", "B step",
                                  "A frame", "B frame", "A late", "B late"));

  pair->Require<Witness>().SetEnabled(false);
  world.Frame(0);
  pair->Require<Witness>().SetEnabled(true);
  Take();
  world.Frame(0);
  // No start here: it runs once in a component's life, not at each enabling. A frame of zero
  // length also runs no step.
  EXPECT_THAT(Take(), ElementsAre("A frame", "B frame", "A late", "B late"));

  const Handle<Witness> child = pair->Find("B")->Require<Witness>();
  pair->Destroy();
  // Destroy leaves parent and child alive until the next step, after which their handles read as
  // empty and using one throws.
  EXPECT_TRUE(child);
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(pair);
  EXPECT_THROW(child->SetEnabled(true), std::logic_error);
  EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  const ExpectedErrors errors;
  Pair().Require<Witness>().failsIn = "step";
  Steps(1);
  EXPECT_TRUE(errors.Mention("Witness on A: oops"));
  EXPECT_THAT(Take(), testing::IsSupersetOf({"B step", "A frame"}));
}

TEST_F(SceneTest, StepsFollowScaledTimeAndCatchUpIsCapped) {
  for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60);
  EXPECT_EQ(world.Time().stepCount, 50);
  world.Frame(30);
  // The first second gave 50 steps of 0.02 seconds. Thirty seconds in one frame add only five, and
  // the rest is not made up later.
  EXPECT_EQ(world.Time().stepCount, 55);
  world.Time().scale = 0;
  Steps(10);
  world.Time().scale = 1;
  world.Time().isHeld = true;
  Steps(10);
  EXPECT_EQ(world.Time().stepCount, 55);
}

TEST_F(SceneTest, ScaledWaitsStandStillInAPauseAndRealOnesDoNot) {
  Witness& scaled = Lone();
  Witness& real = Lone();
  scaled.StartRoutine(scaled.Count(Seconds(1)));
  real.StartRoutine(real.Count(RealSeconds(1)));
  world.Time().scale = 0;
  RunFor(2);
  world.Time().scale = 1;
  RunFor(0.98);
  EXPECT_EQ(scaled.counter, 0);
  Steps(1);
  EXPECT_EQ(scaled.counter, 1);
  // The real wait also counted the two paused seconds: 2 + 0.98 + 0.02 = 3. The scaled one had
  // just reached its first second.
  EXPECT_EQ(real.counter, 3);
}

TEST_F(SceneTest, SwitchingOffDropsRoutinesButNotTimers) {
  Witness& witness = Lone();
  int ticks = 0;
  const Timer timer = witness.Repeat(0.7f, 0.4f, [&] { ++ticks; });
  witness.StartRoutine(witness.Count(Seconds(1)));
  witness.StartRoutine(witness.SwitchOff());
  Steps(1);
  witness.GetObject().SetActive(true);
  RunFor(1.5);
  EXPECT_THAT(Take(), testing::AllOf(testing::Contains("A went on"),
                                     testing::Not(testing::Contains("A woke"))));
  EXPECT_EQ(witness.counter, 0);
  // Ticks fall at 0.7, 1.1 and 1.5 seconds, within the 1.52 that have run. The routine waiting for
  // one second never woke, although its object was off only briefly.
  EXPECT_EQ(ticks, 3);
  timer.Cancel();
  RunFor(1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(SceneTest, LoadingASceneReplacesAllButWhatIsKept) {
  const Handle<Object> gone = world.CreateObject("Gone");
  world.CreateObject("Kept").KeepAcrossScenes();
  world.LoadScene("Yard");
  EXPECT_TRUE(gone);
  Steps(1);
  EXPECT_FALSE(gone || world.IsLoadingScene());
  EXPECT_TRUE(world.FindObject("Kept") && world.FindObject("Shed")->IsActive());
  // The kept object and the two of the scene.
  EXPECT_EQ(world.ObjectCount(), 3);
}

TEST_F(SceneTest, AMirroredParentMirrorsItsChildren) {
  Object& arm = *Build(R"({"position": [10, 0], "scale": [-2, 2],
      "children": {"Arm": {"position": [1, 1], "rotation": 30}}})")
                     .Find("Arm");
  // x is 10 + 1 * -2 = 8 and y is 1 * 2 = 2. Mirroring also reverses the sense of rotation, and
  // setting world values has to undo both: (14 - 10) / -2 = -2.
  EXPECT_EQ(arm.Position(), (Vec2{8, 2}));
  EXPECT_FLOAT_EQ(arm.Rotation(), -30);
  arm.SetPositionAndRotation({14, 0}, 45);
  EXPECT_EQ(arm.LocalPosition(), (Vec2{-2, 0}));
  EXPECT_FLOAT_EQ(arm.LocalRotation(), -45);
}

TEST_F(SceneTest, WhatMovesInAStepIsDrawnOnItsWayUnlessTeleported) {
  struct Mover : Component {
    bool teleports = false;
    void OnStep() override {
      const Vec2 next = GetObject().Position() + Vec2{1, 0};
      teleports ? GetObject().Teleport(next) : GetObject().SetPosition(next);
    }
  };
  Object& object = world.CreateObject("Mover");
  auto& mover = object.Add<Mover>();
  world.Frame(1.25 * kStepLength);
  // One step moved the object from 0 to 1, and the quarter step left over draws it a quarter of
  // the way.
  EXPECT_NEAR(object.DrawMatrix().origin.x, 0.25, 1e-4);
  mover.teleports = true;
  Steps(1);
  // Without the teleport this would be a blend between 1 and 2.
  EXPECT_FLOAT_EQ(object.DrawMatrix().origin.x, 2);
}

TEST_F(SceneTest, ThePoolGivesBackThePoseButNotTheFields) {
  const Template& source = Parse(R"({"Witness": {}, "children": {"Tip": {"position": [1, 0]}}})");
  auto& pool = world.Use<ObjectPool>();
  const Handle<Object> first = pool.Spawn(source, Vec2{5, 5});
  first->Require<Witness>().counter = 7;
  first->Find("Tip")->SetLocalPosition({9, 9});
  pool.Despawn(*first);
  // The second call must change nothing. If the object were stored twice, the last Spawn of this
  // test would hand it out again while it is in use.
  pool.Despawn(*first);
  Take();

  // The callback runs before the object is enabled, so it finds the journal empty and can set
  // fields that OnEnable will read.
  const Handle<Object> second =
      pool.Spawn(source, {2, 0}, 0, [&](Object&) { EXPECT_THAT(Take(), IsEmpty()); });
  ASSERT_EQ(second, first);
  EXPECT_THAT(Take(), ElementsAre("Test enable"));
  EXPECT_EQ(second->Find("Tip")->Position(), (Vec2{3, 0}));
  // Fields keep what the last user left in them, so whoever spawns from a pool must reset them.
  EXPECT_EQ(second->Require<Witness>().counter, 7);
  EXPECT_NE(pool.Spawn(source, Vec2{}), first);
}

TEST_F(SceneTest, PoolsGoWithTheirSceneAndNothingSpawnsMeanwhile) {
  struct Litterer : Component {
    const Template* litter = nullptr;
    // Runs while the old scene is being taken down, when the pool must answer with an empty
    // handle.
    void OnDisable() override { EXPECT_FALSE(GetWorld().Use<ObjectPool>().Spawn(*litter, Vec2{})); }
  };
  const Template& source = Parse("{}");
  auto& pool = world.Use<ObjectPool>();
  pool.Despawn(*pool.Spawn(source, Vec2{}));
  world.CreateObject("Litterer").Add<Litterer>().litter = &source;
  world.LoadScene("Yard");
  Steps(1);
  // Only the loaded scene's two objects: the idle pooled one went as well.
  EXPECT_EQ(world.ObjectCount(), 2);
  EXPECT_TRUE(pool.Spawn(source, Vec2{})->IsActive());
}

}  // namespace
}  // namespace yard
