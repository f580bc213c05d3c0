/*
 * Runs the whole game with a test button in front of its screens, to see which ads let input
 * through, which tips they show and whether the words fit. The button counts its presses and the
 * reward callback its calls, so a test opens or closes an ad, acts, and reads both counters. Hands
 * plays the player's touches and keys, while AdViewer watches an ad or closes it early. The
 * slideshow test moves the banner's tips by hand instead of waiting for them.
 */
#include <gmock/gmock.h>

#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "playtest/harness/AdViewer.h"
#include "playtest/harness/Session.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/settings/UserSettings.h"
#include "services/AdsManager.h"
#include "services/ads/Slideshow.h"

namespace yard {
namespace {

/// The whole game, with a button at the bottom centre of a canvas in front of its screens.
class HouseAdsTest : public testing::Test {
 protected:
  HouseAdsTest() {
    session.Start();
    World& world = session.GetWorld();
    // The high sort order keeps the button above the game's screens, so that nothing but an ad can
    // cover it. Escape is among its keys because the same key closes an ad, and the button must
    // not react to that press too.
    screen = Template::Parse(world.GetResources(), "Test", R"({
      "Canvas": { "sortOrder": 5000 },
      "children": { "Underneath": {
        "UiRect": { "anchor": "bottom", "size": 56 }, "Button": { "keys": ["P", "Escape"] } } } })");
    // The button has to survive the scene changes that start-up may still bring.
    world.Instantiate(*screen).KeepAcrossScenes();
    session.Get("Underneath").Require<Button>().AddListener([this] { ++taps; });
    AdsManager::Instance().Init();
    session.Wait(0.1);
  }

  void ShowRewarded() {
    // Counts calls whatever their argument, so a count of 0 means that the callback did not run at
    // all.
    AdsManager::Instance().ShowVideoRewarded(1, RewardFor::WatchAdsSpin, [this](bool) { ++paid; });
  }

  void PressKey(const std::string& name) {
    hands.SetKey(name, true);
    // The key is down and up again before the wait, which gives the game time to handle both.
    hands.SetKey(name, false);
    session.Wait(0.1);
  }

  // Declared before the session and so destroyed after it, as the session holds objects made from
  // this template. The hands and the viewer use the session and come after it for the same reason.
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
  // The tap fails with an exception because something else lies over the button.
  EXPECT_THROW(hands.Tap("Underneath"), PlaytestFailure);
  PressKey("P");
  PressKey("Escape");
  // Escape closed the ad, yet the count stays at 1: neither key got through to the button.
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
    // Shown together with the rewarded ad, so that one search for overflowing labels covers the
    // words of both.
    AdsManager::Instance().ShowBanner();
    session.Wait(0.1);
    titles.insert(session.Get("RewardedAd/Title").Require<Label>().text);
    EXPECT_THAT(LabelFaults::Find(session.GetWorld()).overflowing, testing::IsEmpty());
    AdsManager::Instance().HideBanner();
    viewer.CloseEarly();
    session.Wait(0.1);
  }
  // A set drops repeats, so five titles from five ads mean that none came twice.
  EXPECT_EQ(titles.size(), 5U);
  EXPECT_EQ(paid, 0);
}

/// The text key of the tip that a slideshow shows now.
std::string ShownTip(Object& tips) {
  for (Object* tip : tips.Children()) {
    if (tip->IsSwitchedOn()) return tip->Find("Words")->Require<LocalizeHelper>().key;
  }
  return "";
}

TEST_F(HouseAdsTest, TheBannerOnlyTellsOfTheControlsInUse) {
  const std::set<std::string> stickTips{"ad_skill_title", "ad_jump_title"};
  const std::set<std::string> buttonTips{"guide_attack_button", "guide_jump_button"};
  AdsManager::Instance().ShowBanner();
  session.Wait(0.1);
  Object& tips = session.Get("BannerTips");
  auto& slideshow = tips.Require<Slideshow>();
  // Two full rounds of the tips, enough to meet those in use and a limit that keeps the loops from
  // running on.
  const size_t turns = 2 * tips.Children().size();

  for (size_t turn = 0; turn < turns && ShownTip(tips) != "ad_skill_title"; ++turn) {
    slideshow.ShowNext();
  }
  // Needs a tip that holds for the current controls on screen, as the next check is that it goes
  // when the controls change.
  ASSERT_EQ(ShownTip(tips), "ad_skill_title");
  UserSettings::SetHands(slideshow, SettingHandPlay::TwoHand);
  session.Wait(0.1);
  // No call to ShowNext comes between, so the change of the setting itself has to move the
  // slideshow on.
  EXPECT_FALSE(stickTips.contains(ShownTip(tips))) << "a tip that no longer holds goes at once";

  const struct {
    SettingHandPlay hands;
    const std::set<std::string>& shown;
    const std::set<std::string>& hidden;
  } cases[] = {{SettingHandPlay::TwoHand, buttonTips, stickTips},
               {SettingHandPlay::OneHand, stickTips, buttonTips}};
  // Both settings are gone through in one session, so a tip hidden under the first has to come
  // back under the second.
  for (const auto& row : cases) {
    SCOPED_TRACE(EnumName(row.hands));
    UserSettings::SetHands(slideshow, row.hands);
    std::set<std::string> seen;
    for (size_t turn = 0; turn < turns; ++turn) {
      session.Wait(0.1);
      seen.insert(ShownTip(tips));
      EXPECT_THAT(LabelFaults::Find(session.GetWorld()).overflowing, testing::IsEmpty());
      slideshow.ShowNext();
    }
    for (const std::string& tip : row.shown) EXPECT_TRUE(seen.contains(tip)) << tip;
    for (const std::string& tip : row.hidden) EXPECT_FALSE(seen.contains(tip)) << tip;
  }
}

}  // namespace
}  // namespace yard
