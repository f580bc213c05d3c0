/*
 * Builds small interface pieces from JSON, steps the world by frames or seconds, and checks keyed
 * labels, a screen that hides, a button's cooldown and buttons that cycle through looks and
 * shapes.
 */
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/graphics/Label.h"
#include "screens/kit/ButtonCooldown.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/kit/ScaleCenterScreenTransition.h"
#include "screens/kit/SmallButtons.h"
#include "support/GameTest.h"

namespace yard {
namespace {

using KitTest = GameTest;

TEST_F(KitTest, AKeyedLabelShowsItsTextInItsCaseOrElseItsKey) {
  // Without a `key` the label's own text, best_round, serves as one. A key that has no text comes
  // out marked, and the change of case leaves it alone.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "Best round"},
      {R"({"key": "play", "caseSelect": "UpperCase"})", "PLAY"},
      {R"({"caseSelect": "LowerCase"})", "best round"},
      {R"({"caseSelect": "CamelCase"})", "Best Round"},
      {R"({"key": "nothing", "caseSelect": "UpperCase"})", "#localize_nothing"}};
  for (const auto& [fields, expected] : cases) {
    auto& label =
        Build(fmt::format(R"({{"Label": {{"text": "best_round"}}, "LocalizeHelper": {}}})", fields))
            .Require<Label>();
    Steps(1);
    EXPECT_EQ(label.text, expected);
    // The key must have been kept from the start, since the label's text can no longer supply it.
    label.text = "stale";
    PostEvent(label, EventID::ChangeLanguage);
    EXPECT_EQ(label.text, expected);
  }
}

TEST_F(KitTest, AKeyThatEnglishLacksFailsTheContentCheck) {
  const Template label =
      Template::Parse(GetWorld().GetResources(), "Label",
                      R"({"extends": "Kit/Heading", "with": {"key": "nothing"}})");
  EXPECT_THROW(GetWorld().Check(label), ContentError);
}

TEST_F(KitTest, AScreenHiddenInAPauseIsLeftWholeAndStaysSo) {
  Object& screen = Build(R"({"extends": "Kit/Screen"})");
  // The hiding has to finish though the world's time stands still.
  GetWorld().Time().scale = 0;
  // Stays empty if the callback is not called, which a plain 0 could not tell from success.
  std::optional<float> scaleAtEnd;
  screen.Find("Hide")->Require<ScaleCenterScreenTransition>().Animate(
      screen, [&] { scaleAtEnd = screen.LocalScale().x; });
  RunFor(1);
  EXPECT_EQ(scaleAtEnd, 0);

  // The callback saw scale 0, yet the screen must end at full size and opacity, and nothing still
  // running may shrink it once time moves again.
  GetWorld().Time().scale = 1;
  RunFor(1);
  EXPECT_EQ(screen.LocalScale().x, 1);
  EXPECT_EQ(screen.Require<UiGroup>().alpha, 1);
}

TEST_F(KitTest, ACooldownCountsFramesAndIgnoresClicksMeanwhile) {
  auto& cooldown =
      Build(
          R"({"ButtonCooldown": {"overlay": "Overlay"}, "children": {"Overlay": {"active": false, "Image": {}}}})")
          .Require<ButtonCooldown>();
  cooldown.Click(60);
  Steps(30);
  // Ignored: 30 of the 60 frames are left, so the overlay is half full. It still runs after frame
  // 60 and stops on frame 61.
  cooldown.Click(10);
  EXPECT_EQ(cooldown.overlay->fillAmount, 0.5f);
  Steps(30);
  EXPECT_TRUE(cooldown.overlay->IsRunning());
  Steps(1);
  EXPECT_FALSE(cooldown.overlay->IsRunning() || cooldown.IsCooldown());
}

TEST_F(KitTest, LooksAndShapesGoRoundFromTheSecond) {
  Object& object = Build(R"({"SpriteView": {}, "LineView": {},
    "ButtonEvent": {"rend": ".", "materials": [{"color": "#ff0000"}, {"color": "#00ff00"}, {"color": "#0000ff"}]},
    "Mesh_ButtonEvent": {"initialObject": ".", "meshes": [[], [[1, 1]], [[1, 1], [2, 2]]]}})");
  Steps(1);
  auto& looks = object.Require<ButtonEvent>();
  // The first press goes to index 1 and the third comes back round to 0. The meshes have 0, 1 and
  // 2 points, so the point count tells which one is in use.
  for (const size_t expected : {1, 2, 0, 1}) {
    looks.ButtonPressed();
    object.Require<Mesh_ButtonEvent>().ButtonPressed();
    EXPECT_EQ(looks.rend->color, looks.materials[expected].color);
    EXPECT_EQ(object.Require<LineView>().points.size(), expected);
  }
}

}  // namespace

}  // namespace yard
