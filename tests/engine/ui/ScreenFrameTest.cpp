/*
 * Shows, hides and closes screens through a ScreenFrame and checks stacking, hooks and
 * transitions. Each screen has a button in its middle, so a tap there names the topmost screen
 * that takes input, and closes it if its button does so. One window keeps a diary of its hooks and
 * takes 0.2 seconds to show or hide, which leaves room for calls that overlap.
 */
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/screens/ScreenFrame.h"
#include "support/InterfaceTest.h"

namespace yard {
namespace {

using State = Screen::State;

/// Writes its hooks down.
class DiaryWindow : public WindowWith<int> {
 public:
  YARD_FIELDS(DiaryWindow, WindowScreen)

  std::string diary;

  void Close() override {
    diary += "close ";
    WindowScreen::Close();
  }

 private:
  void OnCreate() override { diary += "create "; }
  // Writes 0 when shown without properties, so that case can be told from a show with a value.
  void OnOpen() override { diary += fmt::format("open{} ", HasProperties() ? Properties() : 0); }
  void OnEnable() override { diary += "enable "; }
  void OnDisable() override { diary += "disable "; }
};
YARD_COMPONENT(DiaryWindow)

/// Reports its end even when it has been overtaken.
class SlowTransition : public ScreenTransition {
 public:
  YARD_FIELDS(SlowTransition, ScreenTransition)

  void Animate(Object& target, std::function<void()> callWhenFinished) override {
    // Nothing stops an earlier tween's callback when another begins, so the frame has to ignore an
    // end that is out of date. Real time keeps it going in a pause.
    TweenScale(target, 1, 0.2f).InRealTime().Then(std::move(callWhenFinished));
  }
};
YARD_COMPONENT(SlowTransition)

class ScreenFrameTest : public InterfaceTest {
 protected:
  ScreenFrameTest() {
    frame.GetObject().ForEach<Button>([this](Button& button) {
      // The button's parent is the screen, so its name is the id.
      button.AddListener([this, &button] { clicked = button.GetObject().Parent()->name; });
    });
  }

  /// With a button in its middle.
  const Template* MakeScreen(std::string_view id, std::string_view components, bool closes) {
    return &Parse(fmt::format(R"({{"name": "{}", {}, "children": {{"Button": {{
      "UiRect": {{"size": 100}}, "Button": {{"closesScreen": {}, "keys": ["Escape"]}} }} }} }})",
                              id, components, closes));
  }

  std::string TapMiddle() {
    Tap({});
    // Clears the last click, so an empty result means that nothing was hit.
    return std::exchange(clicked, "");
  }

  std::string clicked;
  ScreenFrame& frame = ScreenFrame::Create(
      {.screens = {MakeScreen("Versus", R"("PanelScreen": {"priority": 200})", true),
                   MakeScreen("Shop", R"("WindowScreen": {})", true),
                   MakeScreen("Gift", R"("WindowScreen": {})", true),
                   MakeScreen("Diary", R"("SlowTransition": {},
                     "DiaryWindow": {"showTransition": ".", "hideTransition": "."})",
                              true),
                   MakeScreen("Backdrop", R"("PanelScreen": {})", false),
                   MakeScreen("Home", R"("PanelScreen": {})", false)}},
      world.CreateObject("Router"));
  // The cast throws if the screen was built with another type.
  DiaryWindow& window = dynamic_cast<DiaryWindow&>(frame.Get("Diary"));
};

TEST_F(ScreenFrameTest, StacksByPriorityThenWindowsAsShownAndPanelsAsRegistered) {
  for (const char* id : {"Versus", "Gift", "Shop", "Home", "Backdrop"}) frame.Show(id);
  EXPECT_EQ(TapMiddle(), "Versus");
  TapKey(SDL_SCANCODE_ESCAPE);
  // Shop was shown after Gift and so lies above it. Home lies above Backdrop although it was shown
  // first, because panels follow their order in the list.
  EXPECT_EQ(clicked, "Shop");
  EXPECT_EQ(TapMiddle(), "Gift");
  EXPECT_EQ(TapMiddle(), "Home");

  frame.Show("Shop");
  frame.CloseAllWindows();
  EXPECT_EQ(TapMiddle(), "Home");
  frame.Show("Shop");
  frame.HideAllPanels();
  EXPECT_EQ(TapMiddle(), "Shop");
  EXPECT_EQ(TapMiddle(), "");
}

TEST_F(ScreenFrameTest, RunsTheHooksInOrderAndTheCloseOperationOnce) {
  frame.Show("Home");
  frame.Show("Diary", 7);
  // Nothing takes input while the transition runs, not even Home behind it.
  EXPECT_EQ(TapMiddle(), "");
  RunFor(0.3);
  frame.Show("Diary");
  EXPECT_EQ(TapMiddle(), "Diary");
  EXPECT_EQ(TapMiddle(), "");
  RunFor(0.3);
  // The second show of an open window runs OnOpen again, without the earlier 7 and without another
  // enable. The second tap came during the hiding, so there is one close.
  EXPECT_EQ(window.diary, "create open7 enable open0 close disable ");
  EXPECT_EQ(TapMiddle(), "Home");
}

TEST_F(ScreenFrameTest, AWindowBlocksWhatIsBehindItEvenWhereItHasNothing) {
  frame.Show("Home");
  frame.Show("Shop");
  frame.Get("Shop").GetObject().Find("Button")->SetActive(false);
  TapKey(SDL_SCANCODE_ESCAPE);
  // Would be "Home" if either the key or the tap had got through, as the click is kept until it is
  // read.
  EXPECT_EQ(TapMiddle(), "");
}

TEST_F(ScreenFrameTest, TheLastOfOverlappingShowsAndHidesHolds) {
  frame.Show("Diary");
  Steps(3);
  frame.Hide("Diary");
  RunFor(0.5);
  // The show's end is reported about 0.06 seconds before the hide's and must not open the window
  // again.
  EXPECT_EQ(window.GetState(), State::Hidden);
  EXPECT_FALSE(window.IsRunning());

  frame.Show("Diary");
  RunFor(0.5);
  frame.Hide("Diary");
  Steps(3);
  window.diary.clear();
  frame.Show("Diary", 2);
  RunFor(0.5);
  EXPECT_EQ(window.GetState(), State::Open);
  // A show that interrupts a hide first finishes it, so disable and enable stay paired.
  EXPECT_EQ(window.diary, "disable open2 enable ");
}

TEST_F(ScreenFrameTest, RefusesAnUnknownIdAndTheWrongProperties) {
  EXPECT_THROW(frame.Show("Nowhere"), ContentError);
  EXPECT_THROW(frame.Show("Diary", 1.5), std::logic_error);
  // The wrong type of properties is refused before the screen changes.
  EXPECT_FALSE(frame.IsShown("Diary"));
}

}  // namespace
}  // namespace yard
