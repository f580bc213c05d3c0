/*
 * Checks how a SkeletonView plays animations, combines skins and measures its figure. Some tests
 * load small skeletons from JSON, where the results can be worked out by hand; others use the
 * Fighter skeleton and check rules that its poses and skins must keep.
 */
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/render/Sprite.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

class SkeletonTest : public WorldTest {
 protected:
  SkeletonTest() : WorldTest(ContentFolder()) {}

  SkeletonData Skeleton(std::string_view json) {
    return SkeletonData::FromJson(resources, JsonDocument::Parse(json).Root());
  }
  // The point is in the bone's own space, so the default gives the bone's origin.
  Vec2 PointOn(std::string_view bone, Vec2 point = {}) const {
    return view.CurrentPose().BoneMatrix(view.Data().BoneIndex(bone)).Point(point);
  }

  SkeletonView& view =
      Build(R"({"SkeletonView": {"skeleton": "Fighter"}})").Require<SkeletonView>();
};

TEST_F(SkeletonTest, TracksAddUpAndAQueuedAnimationFadesInAfterTheCurrentOne) {
  const SkeletonData data =
      Skeleton(R"({"bones": [{"name": "a", "position": [1, 0]}], "animations": {
      "step": {"seconds": 0.99, "tracks": {"a": {"x": 10}}},
      "rest": {"seconds": 1, "ease": "Linear", "tracks": {"a": {"y": [0, 100]}}},
      "lean": {"seconds": 1, "tracks": {"a": {"x": 100}}}}})");
  view.SetSkeleton(&data);
  view.Play(0, "step", Playback::Once);
  view.Queue(1, "lean", Playback::Loop);
  for (int i = 0; i < 3; ++i) view.Queue(0, "rest", Playback::Loop);
  // Both tracks count at once: 1 at rest, 10 from step and 100 from lean.
  EXPECT_EQ(PointOn("a").x, 111);

  RunFor(1.06);
  EXPECT_EQ(view.Playing(0), "rest");
  // Step has half its weight left, so x is 1 + 100 + 5.
  EXPECT_NEAR(PointOn("a").x, 106, 1e-3) << "half faded";
  RunFor(1);
  // A y of 6 puts rest 0.06 seconds into a loop, so the same animation queued behind it did not
  // start it over.
  EXPECT_NEAR(PointOn("a").y, 6, 1e-3) << "looped, not begun again";

  view.Queue(0, "lean", Playback::Loop);
  view.Play(0, "step", Playback::Once);
  RunFor(3);
  EXPECT_EQ(view.Playing(0), "step") << "playing drops the queue";
  // Drops what was playing too, so the bone is back at its own position.
  view.Initialise();
  EXPECT_EQ(PointOn("a").x, 1);
}

TEST_F(SkeletonTest, CombinedSkinsFillEachOthersSlotsAndTheLaterWins) {
  const SkeletonData& data = view.Data();
  Skin skin;
  for (const char* name : {"Character/Hexie", "Weapon/Sword", "Character/Pip"}) {
    skin.Add(data.GetSkin(name));
  }
  // Pip was added last, so its head wins, but its skin does not take the weapon slot from the
  // sword.
  EXPECT_EQ(skin.Find(data.SlotIndex("head"))->sprite->name, "Characters/Pip/head");
  EXPECT_EQ(skin.Find(data.SlotIndex("weapon"))->sprite->name, "Weapons/Sword/held");

  view.SetSkin(skin);
  // SetSkin replaces the skin instead of adding to it, so no slot of the combined one may linger.
  view.SetSkin(data.GetSkin("Character/Pip"));
  EXPECT_EQ(view.GetSkin().Find(data.SlotIndex("skirt")), nullptr);
}

TEST_F(SkeletonTest, FeetStayPlantedWhileTheFighterIdles) {
  view.Play(0, "idle", Playback::Loop);
  RunFor(0.4);
  for (const std::string side : {"front", "back"}) {
    // Compares a point low on the foot with the Step bone of the same side, which it may miss by
    // less than 0.1.
    EXPECT_LT(Distance(PointOn(side + "Foot", {0, -90}), PointOn(side + "Step")), 0.1) << side;
  }
}

TEST_F(SkeletonTest, EveryPreviewEndsInTheStanceWithItsEffectsGone) {
  const SkeletonData& data = view.Data();
  // Taken before anything plays, as the stance that each preview has to come back to.
  const Vec2 tip = PointOn("weapon", {0, -200});
  for (const auto& named : data.skins) {
    if (!named.first.starts_with("Weapon/")) continue;
    // The part after the slash names the animation too, so Weapon/Sword plays Sword.
    view.Play(0, named.first.substr(named.first.find('/') + 1), Playback::Once);
    RunFor(1.5);
    EXPECT_LT(Distance(PointOn("weapon", {0, -200}), tip), 1) << named.first;
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
      EXPECT_EQ(view.CurrentPose().SlotColor(slot), data.slots[slot].color) << named.first;
    }
  }
}

TEST_F(SkeletonTest, EveryHerosWingsGrowFromItsUpperBackBehindTheShoulders) {
  const SkeletonData& data = view.Data();
  const auto isBody = [](std::string_view slot) { return slot == "body"; };
  view.Play(0, "idle", Playback::Loop);
  for (const auto& named : data.skins) {
    if (!named.first.starts_with("Character/")) continue;
    Skin skin(named.first);
    skin.Add(named.second);
    skin.Add(data.GetSkin("Wing/Sparrow"));
    view.SetSkin(skin);
    for (int moment = 0; moment < 4; ++moment) {
      RunFor(0.3);
      const Rect torso = view.FigureBounds({}, isBody);
      // The lower of the two, as the arms need not be level in a pose.
      const float shoulders = std::min(PointOn("arm").y, PointOn("offArm").y);
      for (const char* wing : {"backWing", "frontWing"}) {
        const Vec2 root = PointOn(wing);
        SCOPED_TRACE(fmt::format("{}, {} at [{}, {}]", named.first, wing, root.x, root.y));
        EXPECT_TRUE(torso.Contains(root)) << "behind the body";
        // A root may sit up to a tenth of the torso's height under the shoulders.
        EXPECT_GT(root.y, shoulders - torso.Height() / 10) << "not below the shoulders";
      }
    }
  }
}

TEST_F(SkeletonTest, TheFigureIsBoundedByWhatShowsOfTheSlotsAsked) {
  const SkeletonData data = Skeleton(R"({"bones": [{"name": "a", "position": [100, 0]}],
      "slots": ["a", {"name": "hidden", "bone": "a", "alpha": 0}, {"name": "b", "bone": "a"}],
      "skins": [{"slots": {
        "a": "Weapons/Hammer/held", "hidden": "Weapons/Hammer/spin", "b": "Weapons/Hammer/icon"}}]})");
  view.SetSkeleton(&data);
  const auto all = [](std::string_view) { return true; };
  // Unscaled this is x 14 to 186 and y -226 to 80, around a bone at x 100; the flip below negates
  // x, giving -186 to -14.
  EXPECT_EQ(view.FigureBounds(Affine::Scaling({2, 2}), all), (Rect{{28, -452}, {372, 160}}));
  view.flipX = true;
  EXPECT_EQ(view.FigureBounds({}, all), (Rect{{-186, -226}, {-14, 80}}));
  EXPECT_EQ(view.FigureBounds({}, [](std::string_view slot) { return slot == "b"; }),
            (Rect{{-180, -80}, {-20, 80}}));
  // An alpha of 0 hides the slot, so it adds nothing even when it alone is asked for.
  EXPECT_TRUE(
      view.FigureBounds({}, [](std::string_view slot) { return slot == "hidden"; }).IsEmpty());
}

TEST_F(SkeletonTest, ADanglingNameIsAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("slots": ["gone"])", "no bone"},
      {R"("skins": [{"slots": {"gone": "Pets/Pup/body"}}])", "no slot"},
      {R"("slots": ["a"], "skins": [{"slots": {"a": "Pets/Pup/gone"}}])", "gone"},
      {R"("animations": {"run": {"tracks": {"gone": {"x": 1}}}})", "no bone"},
      {R"("animations": {"run": {"tracks": {"a": {"alpha": 1}}}})", "no slot"},
      {R"("include": ["Parts/Gone"])", "is missing"}};
  for (const auto& fault : cases) {
    EXPECT_THAT(
        [&] { Skeleton(fmt::format(R"({{"bones": [{{"name": "a"}}], {}}})", fault.first)); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace yard
