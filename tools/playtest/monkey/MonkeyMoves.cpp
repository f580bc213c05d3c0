/*
 * Carries out the moves that Monkey draws: taps, drags and keys through Hands, and changes to the
 * window, network, calendar, ads and the session itself. Chance comes from `dice`, so the order of
 * draws is part of what a seed repeats. Moves mostly write their note before they act, so that a
 * failure report shows what was under way.
 */
#include <array>
#include <chrono>

#include "core/NameConstants.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Control.h"
#include "playtest/harness/AdViewer.h"
#include "playtest/harness/Arrival.h"
#include "playtest/monkey/Brawl.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Sights.h"
#include "playtest/monkey/WayHome.h"

namespace yard {
namespace {

constexpr std::array kKeys{"W",     "A",     "S", "D", "Up",         "Down",   "Left",
                           "Right", "Space", "J", "K", "Left Shift", "Return", "Escape"};
constexpr std::array<Vec2, 7> kSizes{
    {{1280, 720}, {1024, 768}, {1920, 820}, {640, 360}, {600, 900}, {853, 481}, {1280, 800}}};
constexpr std::array kModeButtons{"Play", "Online", "TwoPlayers", "Survival"};
/// The clock is sometimes put back, too.
constexpr std::array kHoursSkipped{1, 3, 24, 24, 24, 24 * 9, -30};

}  // namespace

// Braces evaluate from left to right, so x is drawn before y; function arguments would have no
// fixed order.
Vec2 Monkey::AnyPoint() { return session.ScreenSize() * Vec2{dice.Value(), dice.Value()}; }

// Gives a point and not the control, so the input lands there even if the control has moved since.
// The fallback to any point writes no note.
Vec2 Monkey::AimAtControl(std::string_view purpose) {
  const std::vector<const Control*> controls = ControlsInReach(session);
  if (controls.empty()) return AnyPoint();
  const Object& object = dice.Pick(controls)->GetObject();
  Note(fmt::format("{} {}", purpose, object.Path()));
  return session.GetWorld().Use<Interface>().WindowRect(object).Center();
}

void Monkey::TapControl() {
  hands.TapAt(AimAtControl("tap"));
  session.Wait(dice.Range(0.0f, 0.5f));
}

// The second tap comes at once, on the same spot or on another control that was in reach.
void Monkey::DoubleTap() {
  const Vec2 first = AimAtControl("tap");
  // Chosen before the first tap, so that the second may hit something which the first has covered
  // or removed.
  const Vec2 second = dice.Coin() ? first : AimAtControl("and at once");
  hands.TapAt(first);
  session.Wait(dice.Range(0.0f, 0.1f));
  hands.TapAt(second);
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  hands.TapAt(point);
}

void Monkey::Drag() {
  const Vec2 from = AimAtControl("drag");
  // Drawn on a line of its own, so that it comes before the duration whatever order the arguments
  // are evaluated in.
  const Vec2 to = AnyPoint();
  hands.DragBetween(from, to, dice.Range(0.0f, 0.5f));
}

void Monkey::TurnWheel() {
  const Vec2 point = AimAtControl("scroll");
  hands.ScrollAt(point, dice.Range(-9, 10));
}

void Monkey::PushStick() {
  const char* name = dice.Coin() ? NameConstants::LeftJoystick : NameConstants::RightJoystick;
  const Object* stick = session.Find(name);
  // When the stick is gone or covered, a finger left on it by an earlier push is lifted instead.
  if (!stick || hands.Obstacle(*stick)) return hands.ReleaseStick(name);
  Note(fmt::format("push {}", name));
  // Each part is drawn alone, so the push can be longer than a full one, up to about 1.41 in a
  // corner.
  hands.PushStick(name, {dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)});
  session.Wait(dice.Range(0.0f, 1.0f));
  // Otherwise the finger stays down, through whatever comes next.
  if (dice.Coin()) hands.ReleaseStick(name);
}

void Monkey::PressKeys() {
  // Both are held together. The same key may be drawn twice, and then goes down twice and up
  // twice.
  const std::array keys{dice.Pick(kKeys), dice.Pick(kKeys)};
  Note(fmt::format("press {} and {}", keys[0], keys[1]));
  for (const char* key : keys) hands.SetKey(key, true);
  session.Wait(dice.Range(0.0f, 0.8f));
  for (const char* key : keys) hands.SetKey(key, false);
}

// Long enough, now and then, to see an ad to its end.
void Monkey::Wait() {
  const bool isAdUp = AdViewer(session).IsShowing(AdKind::Rewarded);
  session.Wait(dice.Range(0.0f, isAdUp ? 12.0f : 1.5f));
}

void Monkey::Fight() {
  // A match can be on with no fight in progress; waiting lets it move on.
  if (!IsFighting(session)) return Wait();
  Note("fight");
  const double seconds = dice.Range(1.0f, 20.0f);
  Brawl(session, seconds, dice.Next());
}

// Left to chance, most of the time would go on the menus.
void Monkey::StartMatch() {
  GoHome();
  const char* mode = dice.Pick(kModeButtons);
  Note(fmt::format("start {}", mode));
  // Tap throws when the button is covered, so the screens have to settle first.
  SettleScreens(session);
  hands.Tap(fmt::format("RightHomePanel/{}", mode));
  SettleScreens(session);
  hands.SetKey("Return", true);
  // SetKey runs no frame, so without this one the key would go down and up within the same frame.
  session.Frame();
  hands.SetKey("Return", false);
}

void Monkey::GoHome() {
  Note("go home");
  SteerHome(session);
}

void Monkey::Minimise() {
  Note("minimise");
  session.Minimise();
  session.Wait(dice.Range(0.0f, 0.2f));
  // Moves only the calendar, by up to 90 minutes with no frames run for them. The game then gets
  // one frame at the new time before it is restored.
  session.platform.clock.now += std::chrono::minutes(dice.Range(0, 90));
  session.Frame();
  session.Restore();
}

void Monkey::Resize() {
  const Vec2 size = dice.Pick(kSizes);
  Note(fmt::format("resize to {} {}", size.x, size.y));
  session.Resize(size);
}

void Monkey::SwitchNetwork() {
  // Offline only on a 0, so online is likelier. The draw may also repeat the present state.
  session.platform.device.isOnline = dice.Range(0, 4) > 0;
  Note(session.platform.device.isOnline ? "go online" : "go offline");
}

void Monkey::ChangeDay() {
  // A day is in the list three times, which favours it; -30 puts the clock back.
  const int hours = dice.Pick(kHoursSkipped);
  Note(fmt::format("skip {} hours", hours));
  session.platform.clock.now += std::chrono::hours(hours);
}

void Monkey::BreakAds() {
  const AdKind kind = dice.Coin() ? AdKind::Rewarded : AdKind::Interstitial;
  const AdStep step = dice.Coin() ? AdStep::Load : AdStep::Display;
  // Mends unless a 0 is drawn, so a failure set for one of the four pairs of kind and step tends
  // to be lifted later.
  const bool isFailing = dice.Range(0, 4) == 0;
  Note(fmt::format("{} {} {}", isFailing ? "fail" : "mend", EnumName(kind), EnumName(step)));
  AdViewer(session).SetFailing(kind, step, isFailing);
}

void Monkey::Restart() {
  Note("restart");
  // Throws if closing logged an error, with no game running by then; the note above is already in
  // the list.
  session.Restart();
}

}  // namespace yard
