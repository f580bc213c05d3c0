#include <gmock/gmock.h>

#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "playtest/harness/AdViewer.h"
#include "playtest/harness/Session.h"
#include "services/AdsManager.h"

namespace yard {
namespace {

/// The whole game, with a button at the bottom centre of a canvas in front of its screens.
class HouseAdsTest : public testing::Test {
 protected:
  HouseAdsTest() {
    session.Start();
    World& world = session.GetWorld();
    screen = Template::Parse(world.GetResources(), "Test", R"({
      "Canvas": { "sortOrder": 5000 },
      "children": { "Underneath": {
        "UiRect": { "anchor": "bottom", "size": 56 }, "Button": { "keys": ["P", "Escape"] } } } })");
    world.Instantiate(*screen).KeepAcrossScenes();
    session.Get("Underneath").Require<Button>().AddListener([this] { ++taps; });
    AdsManager::Instance().Init();
    session.Wait(0.1);
  }

  void ShowRewarded() {
    AdsManager::Instance().ShowVideoRewarded(1, RewardFor::WatchAdsSpin, [this](bool) { ++paid; });
  }

  void PressKey(const std::string& name) {
    hands.SetKey(name, true);
    hands.SetKey(name, false);
    session.Wait(0.1);
  }

  std::optional<Template> screen;
  Session session;
  Hands hands{session};
  AdViewer viewer{session};
  int taps = 0;
  int paid = 0;
};

TEST_F(HouseAdsTest, TheBannerTakesNoInputAndAFullScreenAdTakesAll) {
  AdsManager::Instance().ShowBanner();
  ASSERT_TRUE(viewer.IsShowing(AdKind::Banner));
  hands.Tap("Underneath");
  EXPECT_EQ(taps, 1);

  ShowRewarded();
  EXPECT_THROW(hands.Tap("Underneath"), PlaytestFailure);
  PressKey("P");
  PressKey("Escape");
  EXPECT_FALSE(viewer.IsShowing(AdKind::Rewarded));
  EXPECT_EQ(taps, 1);

  ShowRewarded();
  viewer.Watch();
  EXPECT_EQ(paid, 1);
  PressKey("P");
  EXPECT_EQ(taps, 2);
}

TEST_F(HouseAdsTest, EveryTipGetsItsTurnAndItsWordsFit) {
  std::set<std::string> titles;
  for (int i = 0; i < 5; ++i) {
    ShowRewarded();
    AdsManager::Instance().ShowBanner();
    session.Wait(0.1);
    titles.insert(session.Get("RewardedAd/Title").Require<Label>().text);
    EXPECT_THAT(LabelFaults::Find(session.GetWorld()).overflowing, testing::IsEmpty());
    AdsManager::Instance().HideBanner();
    viewer.CloseEarly();
    session.Wait(0.1);
  }
  EXPECT_EQ(titles.size(), 5U);
  EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace yard
