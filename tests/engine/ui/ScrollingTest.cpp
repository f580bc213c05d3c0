/*
 * Plays simulated drags, taps and wheel turns against a scrolling list and a strip of pages, then
 * checks where they come to rest. The list's fixture is also its source: the list asks it for the
 * cell count, sizes and contents, and a filled button writes its data index to `tapped`, so a tap
 * tells which cell lies under a point. The page test builds its own canvas and carries the current
 * page from one gesture to the next.
 */
#include "engine/ui/scrolling/PageSnapper.h"
#include "engine/ui/scrolling/ScrollList.h"
#include "support/InterfaceTest.h"

namespace yard {
namespace {

using testing::ElementsAre;

/// A list 300 high, of buttons 100 high.
class ScrollListTest : public InterfaceTest, public ListSource {
 protected:
  ScrollListTest() { list.SetSource(*this); }

  int CellCount() const override { return count; }
  float CellSize(int /*dataIndex*/) const override { return 100; }
  void FillCell(ScrollList& asking, int dataIndex) override {
    auto& button = asking.TakeCell<CellView>(cell).GetObject().Require<Button>();
    // A reused view still carries the listener of its former cell, so without this one tap would
    // record two indices.
    button.ClearListeners();
    button.AddListener([this, dataIndex] { tapped.push_back(dataIndex); });
  }

  int count = 50;
  std::vector<int> tapped;
  const Template& cell = Parse(R"({"CellView": {}, "Button": {}})");
  ScrollList& list = *BuildCanvas(R"("List": {"UiRect": {"size": 300}, "ScrollList": {}})")
                          .GetInChildren<ScrollList>();
};

TEST_F(ScrollListTest, ADragBegunOnAButtonScrollsAndReusesTheViews) {
  Drag({0, -100}, {0, 130}, 10, 20);
  RunFor(0.5);
  EXPECT_NEAR(list.Position(), 230, 0.1);
  // The view's top edge, y 150, is at 230 in the content, so y 140 falls on 240, in cell 2. At the
  // far end, 5000 - 300 = 4700, y -140 falls on 4990, in cell 49.
  Tap({0, 140});
  Tap({0, 160});  // The same cell, where it is clipped away.
  for (int i = 0; i < 5; ++i) Wheel({}, 10);
  RunFor(3);
  Tap({0, -140});
  EXPECT_THAT(tapped, ElementsAre(2, 49));
  EXPECT_LE(list.GetObject().Children().size(), 4);
}

TEST_F(ScrollListTest, AFlingCoastsUntilAPressStopsIt) {
  // The list has to coast though the world's time stands still.
  world.Time().scale = 0;
  Drag({0, -100}, {0, 100}, 5);
  Steps(10);
  Tap({});
  const float stoppedAt = list.Position();
  RunFor(1);
  EXPECT_GT(stoppedAt, 350);
  EXPECT_EQ(list.Position(), stoppedAt);
  EXPECT_THAT(tapped, ElementsAre());
}

TEST_F(ScrollListTest, SpringsBackFromItsEndAndReloadsAtAPosition) {
  Drag({0, 100}, {0, -100}, 5);
  EXPECT_LT(list.Position(), 0);
  RunFor(1);
  EXPECT_EQ(list.Position(), 0);

  list.GetObject().SetActive(false);
  count = 13;
  // Half of the 1000 that 13 cells can scroll is 500, so the centre falls on 650, in cell 6.
  list.Reload(0.5f);
  list.GetObject().SetActive(true);
  Tap({});
  count = 0;
  list.Reload();
  Tap({});
  EXPECT_THAT(tapped, ElementsAre(6));
}

TEST_F(ScrollListTest, AReelRestsOnTheChosenCellOnceAtAnyFrameRate) {
  count = 7;
  list.loop = list.snapping = true;
  list.spacing = 13;
  list.Reload();
  std::vector<int> rests;
  list.onRested = [&](int dataIndex) { rests.push_back(dataIndex); };

  for (const double frame : {1.0 / 240, 1.0 / 60, 0.37}) {
    for (const auto& [target, laps] : {std::pair{3, -4}, {3, -2}, {6, -9}, {0, 2}, {5, 0}}) {
      const float velocity = list.VelocityToRestOn(target, laps);
      EXPECT_EQ(velocity < 0, laps < 0);
      list.SetVelocity(velocity);
      for (int i = 0; i * frame < 3; ++i) world.Frame(frame);
      // Taps 49 above and below the centre reach the same cell, 100 high, only if it rests centred
      // to within 1.
      Tap({0, 49});
      Tap({0, -49});
      EXPECT_THAT(std::exchange(rests, {}), ElementsAre(target));
      EXPECT_THAT(std::exchange(tapped, {}), ElementsAre(target, target));
    }
  }

  // Cells lie 113 apart and the reel rests on 5, so 254 is nearest to two cells and ends on 3.
  list.SetVelocity(-1234);  // Coasts 254, so it snaps two cells back.
  RunFor(3);
  EXPECT_THAT(rests, ElementsAre(3));
}

TEST_F(InterfaceTest, PagesTurnByDragWheelAndButton) {
  Object& canvas = BuildCanvas(R"(
    "Pages": {"PageSnapper": {"nextButton": "Next", "previousButton": "Previous"}, "children": {
      "0": {"UiRect": {}}, "1": {"UiRect": {}}, "2": {"UiRect": {}}}},
    "Previous": {"UiRect": {"anchor": "left", "size": 80}, "Button": {}},
    "Next": {"UiRect": {"anchor": "right", "size": 80}, "Button": {}})");
  auto& pages = *canvas.GetInChildren<PageSnapper>();
  const auto restingPage = [&] {
    RunFor(1);
    EXPECT_EQ(pages.GetObject().Children()[pages.Page()]->Position(), Vec2{});
    return pages.Page();
  };
  // Page 5 is past the end of three pages and becomes the last, 2.
  pages.SetStartingPage(5);
  EXPECT_EQ(restingPage(), 2);
  EXPECT_FALSE(canvas.Find("Next")->IsActive());
  Drag({}, {200, 0}, 5, 20);
  EXPECT_EQ(restingPage(), 2);
  Drag({}, {200, 0}, 5);
  EXPECT_EQ(restingPage(), 1);
  Wheel({}, -1);
  EXPECT_EQ(restingPage(), 0);
  Tap({600, 0});
  EXPECT_EQ(restingPage(), 1);
  input.SetWindowSize({2560, 1080});
  EXPECT_EQ(restingPage(), 1);
}

}  // namespace
}  // namespace yard
