/*
 * Builds small scenes from JSON, advances them a counted number of steps and compares positions,
 * velocities and reported contacts with values worked out by hand. Feeler is the probe: attached
 * to an object, it turns contact callbacks into text that a test can compare as a list. The order
 * inside a test matters, since a change to a body or collider shows its effect on contacts and
 * positions after the next step.
 */
#include "engine/physics/Contact.h"
#include "engine/physics/Hinge.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectPool.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

using testing::ElementsAre;

constexpr Layer kGhost{20};

// Keeps the callbacks in the order they came, so a repeated or missing report shows up as a wrong
// list and not just a wrong count.
class Feeler : public Component {
 public:
  std::vector<std::string> felt;
  // Overwritten by each hit. It is the other object's velocity relative to this one: a ball
  // falling at 10 gives the floor -10 and the ball itself +10.
  Vec2 impact;
  bool vanishesOnContact = false;
  YARD_FIELDS(Feeler, Component, vanishesOnContact)

 private:
  void OnContact(const Contact& contact) override {
    felt.push_back("hit " + contact.OtherObject().name);
    impact = contact.relativeVelocity;
    // Switches its own object off from inside the callback, while the step's other contacts may
    // still be waiting to be reported.
    if (vanishesOnContact) GetObject().SetActive(false);
  }
  void OnContactEnd(const Contact& contact) override {
    felt.push_back("left " + contact.OtherObject().name);
  }
  void OnTrigger(const Contact& contact) override {
    felt.push_back("entered " + contact.OtherObject().name);
  }
};
YARD_COMPONENT(Feeler)

class PhysicsTest : public WorldTest {
 protected:
  // The box is 2 high and centred at y = -1, so its top surface lies at y = 0.
  Object& Floor() {
    return Build(R"({"name": "Floor", "position": [0, -1], "BoxCollider": {"size": [40, 2]},
                     "Feeler": {}})");
  }
  Body& Ball(Vec2 position) {
    Object& ball = Build(R"({"name": "Ball", "Body": {}, "CircleCollider": {}, "Feeler": {}})");
    ball.SetPosition(position);
    return ball.Require<Body>();
  }
  static Feeler& FeelerOf(const Component& part) { return part.GetObject().Require<Feeler>(); }
  // The arm's centre is at (0, -1) and its anchor one unit above that, so its upper end is pinned
  // to the post at the origin. Without gravity it moves only as a test makes it.
  Object& Pendulum() {
    return Build(R"({"children": {
        "Post": {"Body": {"constraints": "FreezeAll"}},
        "Arm": {"position": [0, -1], "Body": {"gravityScale": 0}, "BoxCollider": {"size": [0.2, 2]},
                "Hinge": {"connected": "Post", "anchor": [0, 1]}}}})");
  }
};

TEST_F(PhysicsTest, ALastingContactIsReportedOnceToBothSidesWithItsSpeed) {
  const auto& floor = Floor().Require<Feeler>();
  Body& ball = Ball({0, 5.5f});
  RunFor(2);
  EXPECT_THAT(floor.felt, ElementsAre("hit Ball"));
  EXPECT_NEAR(floor.impact.y, -10, 0.3);
  EXPECT_NEAR(FeelerOf(ball).impact.y, 10, 0.3);
  // Lifts the resting ball off the floor, which has to add one "left" and no second "hit".
  ball.AddImpulse({0, 5});
  Steps(3);
  EXPECT_THAT(FeelerOf(ball).felt, ElementsAre("hit Floor", "left Floor"));
}

// Both floors lie in the same place and the ball starts overlapping them, so two contacts are due
// in one step. The first switches the ball off and the second must then go unreported. Which floor
// comes first is left open, hence the sum.
TEST_F(PhysicsTest, WhatAContactSwitchesOffTouchesNothingMore) {
  const auto& first = Floor().Require<Feeler>();
  const auto& second = Floor().Require<Feeler>();
  FeelerOf(Ball({0, 0.4f})).vanishesOnContact = true;
  Steps(1);
  EXPECT_EQ(first.felt.size() + second.felt.size(), 1);
}

TEST_F(PhysicsTest, AChangeOfLayerIsReportedAfreshAndGrowthIsNot) {
  Object& zone = Build(R"({"BoxCollider": {"size": 4, "isTrigger": true}, "Feeler": {}})");
  Body& ball = Ball({});
  ball.gravityScale = 0;
  ball.GetObject().SetLayer(kGhost);
  Steps(2);
  EXPECT_TRUE(zone.Require<Feeler>().felt.empty());
  ball.GetObject().SetLayer(Layer::Default);
  // An unchanged scale, a larger one and a mirrored one. The ball stays inside throughout, so none
  // of them may count as a new entry.
  for (const float scale : {1.0f, 1.5f, -2.0f}) {
    zone.SetLocalScale(scale);
    Steps(2);
  }
  EXPECT_THAT(zone.Require<Feeler>().felt, ElementsAre("entered Ball"));
}

TEST_F(PhysicsTest, AKinematicMoveIsAVelocityForOneStepOrATeleport) {
  Body& ball = Ball({});
  ball.SetVelocity({3, 0});
  for (const Vec2 target : {Vec2{0, 1}, Vec2{20, 0}}) {
    // Replaced by the next MoveTo before a step has run, so it must leave no trace.
    ball.MoveTo({-1, -1});
    ball.MoveTo(target);
    ball.TurnBy(10);
    Steps(1);
    EXPECT_LT(Distance(ball.Position(), target), 1e-4);
    // The velocity set at the start comes back untouched after the near move and the far one,
    // whatever speed the move itself needed.
    EXPECT_EQ(ball.Velocity(), (Vec2{3, 0}));
  }
  EXPECT_NEAR(ball.Rotation(), 20, 1e-3);
  EXPECT_EQ(ball.AngularVelocity(), 0);
}

TEST_F(PhysicsTest, MassAndInertiaSurviveConstraintsAndColliderChanges) {
  Object& object = Build(R"({"Body": {"mass": 2, "inertia": 0.5}, "BoxCollider": {}})");
  auto& body = object.Require<Body>();
  body.SetConstraints(Constraints::FreezeAll);
  // Frees the rotation alone. The position stays frozen, so five steps of gravity leave the body
  // at the origin.
  body.SetRotationFrozen(false);
  Steps(5);
  EXPECT_EQ(body.Position(), Vec2{});
  body.SetConstraints(Constraints::None);
  object.Require<Collider>().SetEnabled(false);
  body.AddImpulse({4, 0});
  body.AddTorqueImpulse(1);
  // An impulse of 4 on mass 2 gives 2, and a torque impulse of 1 on inertia 0.5 gives 2 radians a
  // second. Values recomputed from the disabled collider would differ.
  EXPECT_FLOAT_EQ(body.Velocity().x, 2);
  EXPECT_FLOAT_EQ(body.AngularVelocity(), ToDegrees(2));
}

TEST_F(PhysicsTest, HingeLimitsTakeWholeTurnsOutFirst) {
  Object& arm = *Pendulum().Find("Arm");
  auto& hinge = arm.Require<Hinge>();
  // Three seconds at 2000 degrees a second is more than sixteen turns. Limits compared with that
  // total would wrench the arm back through all of them.
  arm.Require<Body>().SetAngularVelocity(2000);
  Steps(2);
  EXPECT_LT(hinge.Angle(), 0) << "the connected body's rotation minus its own";
  RunFor(3);
  while (std::abs(hinge.Angle()) > 10) Steps(1);

  hinge.useLimits = true;
  hinge.SetLimits(-30, 30);
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    ASSERT_LT(std::abs(hinge.Angle()), 36);
  }
  // Halves the distance from the arm's centre to its pivot, which the running joint must take up
  // without being rebuilt by the test.
  hinge.anchor = {0, 0.5f};
  Steps(10);
  EXPECT_NEAR(arm.Position().Length(), 0.5, 0.02);
}

TEST_F(PhysicsTest, AJointHoldsWhenOneOfItsBodiesIsStoppedInMidStep) {
  Floor();
  Object& pair = Build(R"({"position": [0, 2.3], "children": {
      "Hand": {"Body": {"mass": 2}},
      "Club": {"Body": {"mass": 0.5}, "CircleCollider": {}, "Hinge": {"connected": "Hand"}}}})");
  // Only the club has a collider, so the floor stops it while the heavier hand would fall on. The
  // hinge alone has to keep the two together.
  pair.ForEach<Body>([](Body& body) { body.SetVelocity({0, -80}); });
  const Object& club = *pair.Find("Club");
  for (int step = 0; step < 5; ++step) {
    Steps(1);
    EXPECT_LT(club.Require<Hinge>().Gap(), 0.25f) << step;
    EXPECT_GT(club.Position().y, 0) << "its middle stays above the floor";
  }
}

TEST_F(PhysicsTest, AHingedBodySwitchedOnLaterJoinsItsPartner) {
  Object& pendulum = Pendulum();
  pendulum.Find("Arm")->SetActive(false);
  pendulum.Find("Post")->SetPositionAndRotation({10, 0}, 90);
  pendulum.Find("Arm")->SetActive(true);
  Steps(1);
  // The arm's offset (0, -1) turned by 90 degrees is (1, 0), which added to the post at (10, 0)
  // gives (11, 0).
  EXPECT_LT(Distance(pendulum.Find("Arm")->Position(), {11, 0}), 0.01);
  // The hinge outlives its partner here, and stepping on must cope with that.
  pendulum.Find("Post")->Destroy();
  Steps(2);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesWhatStandsOnIt) {
  Object& lift =
      Build(R"({"Body": {"type": "Kinematic"}, "BoxCollider": {"size": [6, 1], "friction": 1}})");
  Object& crate = Build(R"({"position": [0, 1], "Body": {}, "BoxCollider": {"friction": 1}})");
  for (int i = 0; i < 100; ++i) {
    lift.SetPosition(lift.Position() + Vec2{0.04f, 0.02f});
    Steps(1);
  }
  // After 100 steps the lift has moved by (4, 2). The crate's centre belongs one unit above the
  // lift's, half of each height.
  EXPECT_LT(Distance(crate.Position(), lift.Position() + Vec2{0, 1}), 0.3);
}

TEST_F(PhysicsTest, QueriesSeeScaledAndMirroredShapesButNotCollapsedOnes) {
  Object& wedge =
      Build(R"({"scale": [-2, 1], "PolygonCollider": {"points": [[0, 0], [2, 0], [2, 2]]}})");
  auto& physics = world.Use<Physics>();
  const auto isSolidAt = [&](Vec2 point, Layer layer = Layer::Default) {
    bool found = false;
    physics.OverlapCircle(point, 0.1f, layer, [&](Collider&) { found = true; });
    return found;
  };
  // Scaling x by -2 puts the corners at (0, 0), (-4, 0) and (-4, 2), so the slope is y = -x / 2.
  // At x = -3.5 it is 1.75 high, above the point; at x = -1 it is 0.5, below it; and the ray at x
  // = -2 meets it at 1.
  EXPECT_TRUE(isSolidAt({-3.5f, 1}));
  EXPECT_FALSE(isSolidAt({-3.5f, 1}, kGhost) || isSolidAt({1.5f, 1}) || isSolidAt({-1, 1.5f}));
  EXPECT_NEAR(physics.CastRay({-2, 5}, {-2, -5}, Layer::Default).value_or(Vec2{}).y, 1, 0.01);
  wedge.SetLocalScale({0, 1});
  Steps(1);
  EXPECT_FALSE(isSolidAt({0, 1}));
}

TEST_F(PhysicsTest, AnEffectorPushesOnlyWhatIsInsideIt) {
  Build(
      R"({"CircleCollider": {"radius": 2, "isTrigger": true}, "PointEffector": {"forceMagnitude": 50}})");
  Body& inside = Ball({-1, 0});
  Body& outside = Ball({3, 0});
  Steps(1);
  // The ball to the left is pushed further left, away from the centre.
  EXPECT_FLOAT_EQ(inside.Velocity().x, -1);
  EXPECT_EQ(outside.Velocity().x, 0);
}

TEST_F(PhysicsTest, APooledBodyComesBackAtRestAndCanBeLaunchedBeforeItIsEnabled) {
  const Template& shot = Parse(R"({"Body": {"gravityScale": 0}, "CircleCollider": {}})");
  auto& pool = world.Use<ObjectPool>();
  const auto launch = [](Object& object) { object.Require<Body>().AddImpulse({5, 0}); };
  for (int i = 0; i < 2; ++i) {
    const Handle<Object> object = pool.Spawn(shot, {0, 3}, 0, launch);
    // Speed 5 for one second covers 5 units. Any velocity left from the first round would carry
    // the second one too far.
    RunFor(1);
    EXPECT_LT(Distance(object->Position(), {5, 3}), 1e-3);
    EXPECT_THROW(object->Require<Body>().AddForce({NAN, 0}), std::domain_error);
    pool.Despawn(*object);
  }
}

}  // namespace
}  // namespace yard
