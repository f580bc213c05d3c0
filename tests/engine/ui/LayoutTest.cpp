/*
 * Checks where rectangles come to lie, in canvas units from the centre of a 1280 by 720 canvas,
 * and what is drawn in them. Tests build a canvas from JSON and compare rectangles given as left,
 * bottom, right and top, or a sketch of a drawn picture. The last test searches a world for labels
 * whose text does not fit or lacks glyphs. After a change of window size or of active children a
 * step is needed before the layout is read.
 */
#include "engine/ui/graphics/Label.h"
#include "support/InterfaceTest.h"
#include "support/OffscreenPainter.h"

namespace yard {
namespace {

using UiLayoutTest = InterfaceTest;

TEST_F(UiLayoutTest, AnchorsPlaceARectangle) {
  // Margins go left, bottom, right, top: [10, 20, 30, 40] gives -640 + 10, -360 + 20, 640 - 30 and
  // 360 - 40. With "top-left" the rectangle's own corner goes to the anchor plus the position, and
  // the pivot does not shift it. A size of 0 follows the picture's shape, so a height of 50 makes
  // a width of 100.
  const std::pair<const char*, testing::Matcher<Rect>> cases[] = {
      {R"("size": [100, 50])", IsRect(-50, -25, 50, 25)},
      {R"("anchor": "top-left", "position": [20, -10], "size": [100, 50], "pivot": [1, 0])",
       IsRect(-620, 300, -520, 350)},
      {R"("anchor": "stretch", "margins": [10, 20, 30, 40])", IsRect(-630, -340, 610, 320)},
      {R"("anchor": "stretch-bottom", "size": 60, "margins": 10)", IsRect(-630, -350, 630, -290)},
      {R"("anchor": [0.25, 1], "size": 40)", IsRect(-340, 340, -300, 380)},
      {R"("anchor": [0.5, 0, 1, 0.5])", IsRect(0, -360, 640, 0)},
      // The picture is 200 by 100.
      {R"("size": [0, 50])", IsRect(-50, -25, 50, 25)},
      {R"("anchor": "cover")", IsRect(-720, -360, 720, 360)},
      {R"("anchor": "fit")", IsRect(-640, -320, 640, 320)},
  };
  for (const auto& [fields, expected] : cases) {
    // Doubled braces are fmt's way to write a single one.
    Object& canvas = BuildCanvas(fmt::format(
        R"("It": {{"UiRect": {{ {} }}, "Image": {{"sprite": "Swatches/flag"}} }})", fields));
    EXPECT_THAT(RectOf(*canvas.Find("It")), expected) << fields;
  }
}

TEST_F(UiLayoutTest, TheReferenceSizeStaysWholeInAnyWindow) {
  Object& corner =
      *BuildCanvas(R"("It": {"UiRect": {"anchor": "top-right", "size": 100}})").Find("It");
  input.SetWindowSize({1024, 768});
  Steps(1);
  // The smaller ratio sets the scale: 1024 / 1280 = 0.8 against 768 / 720, so 100 units become 80
  // pixels. Below it is 1080 / 720 = 1.5. Window rectangles count y downwards from the top.
  EXPECT_THAT(interface.WindowRect(corner), IsRect(944, 0, 1024, 80));
  input.SetWindowSize({2560, 1080});
  Steps(1);
  EXPECT_THAT(interface.WindowRect(corner), IsRect(2410, 0, 2560, 150));
}

TEST_F(UiLayoutTest, LayoutsSkipInactiveChildrenAndShareSpareRoom) {
  Object& canvas = BuildCanvas(R"(
    "Row": {"UiRect": {}, "RowLayout": {"spacing": 10, "padding": 5}, "children": {
      "A": {"UiRect": {"size": [100, 40]}},
      "Off": {"active": false, "UiRect": {"size": 500}},
      "B": {"UiRect": {"size": 20, "anchor": "top"}}}},
    "Column": {"UiRect": {"size": [100, 300]}, "ColumnLayout": {}, "children": {
      "A": {"UiRect": {"size": 50}},
      "B": {"UiRect": {"anchor": "stretch"}}}},
    "Grid": {"UiRect": {"size": [250, 0]}, "GridLayout": {"spacing": 20}, "children": {
      "A": {"UiRect": {}}, "B": {"UiRect": {}}, "C": {"UiRect": {"anchor": "stretch"}}}})");
  // Width 5 + 100 + 10 + 20 + 5 = 140 and height 40 + 2 * 5 = 50; the inactive child adds neither
  // size nor spacing.
  EXPECT_THAT(RectOf(*canvas.Find("Row")), IsRect(-70, -25, 70, 25));
  EXPECT_THAT(RectOf(*canvas.Find("Row/B")), IsRect(45, 0, 65, 20));
  // The stretched child takes the 250 units that A leaves.
  EXPECT_THAT(RectOf(*canvas.Find("Column/B")), IsRect(-50, -150, 50, 100));
  // Two cells of 100 with a gap of 20 fit into 250 but three do not, so C wraps and is centred
  // alone in the second row.
  EXPECT_THAT(RectOf(*canvas.Find("Grid/C")), IsRect(-50, -110, 50, -10));

  canvas.Find("Row/A")->SetActive(false);
  Steps(1);
  EXPECT_THAT(RectOf(*canvas.Find("Row/B")), IsRect(-10, -10, 10, 10));
}

TEST_F(UiLayoutTest, DrawsInOrderWithMasksFlipsAndFills) {
  Build(R"({"Canvas": {"sortOrder": 1}, "UiRect": {"anchor": [0.75, 0, 1, 0.5]},
            "ColorFill": {"color": "#00ff00"}})");
  BuildCanvas(R"(
    "Bar": {"UiRect": {"anchor": [0, 0, 1, 0.5]},
            "Image": {"sprite": "Swatches/flag", "fillAmount": 0.5, "fillMode": "FromRight"}},
    "Mask": {"UiRect": {"anchor": [0, 0, 0.25, 1]}, "Mask": {}, "children": {
      "Wide": {"UiRect": {"size": 2000}, "ColorFill": {"color": "#0000ff"}}}},
    "Flipped": {"UiRect": {"anchor": [0.5, 0.5, 1, 1]},
                "Image": {"sprite": "Swatches/quarters", "flipX": true}},
    "Faded": {"UiGroup": {"alpha": 0}, "children": {"Sheet": {"ColorFill": {}}}})");
  const Picture picture =
      OffscreenPainter(128, 72).Frame([&](Painter& painter) { interface.Draw(painter); });
  // Green was built first but lies over the red bar because of its sort order. The mask cuts the
  // wide blue sheet to the first column, the flip turns RG/BW into GR/WB, and the sheet with alpha
  // 0 leaves its cells empty.
  EXPECT_EQ(Sketch(picture, 4, 4), "B.GR/B.WB/B.RG/B.RG");
}

TEST_F(UiLayoutTest, ListsTheShownLabelsThatDoNotComeOutWhole) {
  BuildCanvas(R"(
    "Shrinks": {"UiRect": {"size": [130, 60]}, "Label": {"text": "Champions", "size": 40}},
    "Grows": {"UiRect": {}, "Label": {"text": "Champions of the yard"}},
    "Long": {"UiRect": {"size": [60, 30]}, "Label": {"text": "Champions"}},
    "Hidden": {"active": false, "UiRect": {"size": 5}, "Label": {"text": "Champions"}},
    "Odd": {"Label": {"text": "\u12a0"}})");
  const LabelFaults faults = LabelFaults::Find(world);
  // Shrinks and Grows have text that can be made to fit, and Hidden is not shown, so only Long is
  // listed.
  EXPECT_THAT(faults.overflowing, testing::ElementsAre("Test/Long: Champions"));
  EXPECT_THAT(faults.missingGlyphs, testing::ElementsAre(testing::StartsWith("Test/Odd")));
}

}  // namespace
}  // namespace yard
