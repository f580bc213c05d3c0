/*
 * Plays a tap, a drag and a scroll on a test scene at three screen shapes, 16:9, 4:3 and 21:9, and
 * expects the same outcome at each.
 */
#include <gtest/gtest.h>

#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/scrolling/ScrollList.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Session.h"

namespace yard {
namespace {

// A hundred rows of 60 make 6000 units, which leaves plenty to scroll.
struct Rows final : ListSource {
  int CellCount() const override { return 100; }
  float CellSize(int /*dataIndex*/) const override { return 60; }
  void FillCell(ScrollList& list, int dataIndex) override {
    const auto& row = list.GetWorld().GetResources().Load<Template>("Samples/Row");
    list.TakeCell<Label>(row).text = fmt::format("Row {}", dataIndex);
  }
};

TEST(HandsTest, TapsDragsAndScrollsAtAnyScreenSize) {
  for (const Vec2 size : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{2520, 1080}}) {
    // Declared before the session so that it outlives the list that refers to it.
    Rows rows;
    Session session;
    session.StartTestScene("Playground");
    session.Resize(size);
    const Hands hands(session);

    int taps = 0;
    session.Get("Go").Require<Button>().AddListener([&] { ++taps; });
    hands.Tap("Canvas/Go");
    EXPECT_EQ(taps, 1);

    auto& list = session.Get("List").Require<ScrollList>();
    list.SetSource(rows);
    hands.Drag("List", {0, 150}, 0.5);
    EXPECT_NEAR(list.Position(), 150, 20);
    // The list may coast after the drag. Without this wait, leftover movement could pass for the
    // effect of the scroll.
    ASSERT_TRUE(session.WaitUntil([&] { return !list.IsMoving(); }, 5));
    const float rest = list.Position();
    hands.Scroll("List", 1);
    session.Wait(1);
    EXPECT_GT(list.Position(), rest);
  }
}

}  // namespace
}  // namespace yard
