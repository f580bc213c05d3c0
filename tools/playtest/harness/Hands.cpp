/*
 * Turns a player's gestures into SDL events, after checking that a player could make them. Taps,
 * drags and scrolls on a named object go through Reach, which throws if Obstacle finds a reason
 * against it; the versions that take a point check nothing. Mouse gestures run the frames they
 * need, while sticks and keys only send events, so the caller must run frames for those to take
 * effect.
 */
#include "playtest/harness/Hands.h"

#include <SDL_events.h>

#include "engine/ui/Interface.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Joystick.h"
#include "playtest/harness/Session.h"

namespace yard {
namespace {

// Climbs to the root, as a faded group hides everything beneath it. A group that is not running is
// ignored, whatever its alpha.
bool IsFadedOut(const Object& object) {
  const auto* group = object.Get<UiGroup>();
  if (group && group->IsRunning() && group->alpha <= 0) return true;
  return object.Parent() && IsFadedOut(*object.Parent());
}

Sint32 Whole(float coordinate) { return static_cast<Sint32>(std::lround(coordinate)); }

SDL_Event MouseMove(Vec2 to) {
  return {.motion = {.type = SDL_MOUSEMOTION, .x = Whole(to.x), .y = Whole(to.y)}};
}

SDL_Event MouseButton(SDL_EventType type, Vec2 at) {
  return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = Whole(at.x), .y = Whole(at.y)}};
}

SDL_Event Finger(SDL_EventType type, std::string_view stick, Vec2 at, Vec2 screen) {
  // SDL gives touch positions as fractions of the window: x = 480 on a screen 1920 wide becomes
  // 0.25. Hashing the name gives a stick the same finger for down, motion and up, and lets two
  // sticks be held at once.
  return {.tfinger = {.type = type,
                      .fingerId = static_cast<SDL_FingerID>(std::hash<std::string_view>()(stick)),
                      .x = at.x / screen.x,
                      .y = at.y / screen.y}};
}

}  // namespace

// Gives the first reason why the object's middle cannot be pressed, or none. What is hit there
// need only lie within the object's control, so a label inside a button passes even when another
// part of that button is on top.
std::optional<std::string> Hands::Obstacle(const Object& object) const {
  if (!object.IsActive() || IsFadedOut(object)) return "hidden";
  const Vec2 middle = MiddleOf(object);
  if (!Rect{{}, session.ScreenSize()}.Contains(middle)) return "off the screen";

  const auto* control = object.GetInParents<Control>();
  if (!control) return "no part of a control";
  if (!control->IsUsable()) return "disabled";

  const Object* hit = session.GetWorld().Use<Interface>().ObjectAt(middle);
  if (!hit) return "hidden";
  if (!hit->IsWithin(control->GetObject())) return "covered by " + hit->Path();
  return std::nullopt;
}

Vec2 Hands::MiddleOf(const Object& object) const {
  auto& interface = session.GetWorld().Use<Interface>();
  // Brings the layout up to date first, so the rectangle reflects changes made since it was last
  // arranged.
  interface.Arrange();
  return interface.WindowRect(object).Center();
}

Vec2 Hands::Reach(const Object& object) const {
  if (const auto obstacle = Obstacle(object)) {
    throw PlaytestFailure("{} is {}", object.Path(), *obstacle);
  }
  return MiddleOf(object);
}

Vec2 Hands::ToWindow(Vec2 travel) const {
  // Converts interface units to pixels and flips y, which grows downwards in the window. On a
  // screen 1920 wide with an area 960 wide, a travel of (10, 5) becomes (20, -10).
  const float scale = session.ScreenSize().x / session.GetWorld().Use<Interface>().Area().Width();
  return travel * Vec2{scale, -scale};
}

void Hands::Tap(std::string_view name) const { Tap(session.Get(name)); }

void Hands::Tap(const Object& object) const { TapAt(Reach(object)); }

void Hands::DoubleTap(std::string_view name, double gapSeconds) const {
  // Found and checked once: the second tap lands on the same point, whatever the first has put
  // there.
  const Vec2 point = Reach(session.Get(name));
  TapAt(point);
  session.Wait(gapSeconds);
  TapAt(point);
}

void Hands::TapAt(Vec2 point) const { DragBetween(point, point, 0); }

void Hands::Drag(std::string_view name, Vec2 travel, double seconds) const {
  const Vec2 from = Reach(session.Get(name));
  DragBetween(from, from + ToWindow(travel), seconds);
}

void Hands::DragBetween(Vec2 from, Vec2 to, double seconds) const {
  session.Send(MouseButton(SDL_MOUSEBUTTONDOWN, from));
  session.Frame();
  // Rounded up, so any positive time gives at least one move, and the last move lands exactly on
  // the end. Zero seconds gives no moves, which leaves the press and release of a tap.
  const auto frames = static_cast<int>(std::ceil(seconds / Session::kFrameSeconds));
  for (int i = 1; i <= frames; ++i) {
    session.Send(MouseMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
    session.Frame();
  }
  session.Send(MouseButton(SDL_MOUSEBUTTONUP, to));
  session.Frame();
}

void Hands::Scroll(std::string_view name, int notches) const {
  ScrollAt(Reach(session.Get(name)), notches);
}

void Hands::ScrollAt(Vec2 point, int notches) const {
  session.Send(MouseMove(point));
  // SDL counts the wheel as positive away from the user, so the sign is turned to make positive
  // notches scroll down.
  session.Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -notches}});
  session.Frame();
}

void Hands::PushStick(std::string_view name, Vec2 direction) const {
  const Object& object = session.Get(name);
  const auto& stick = object.Require<Joystick>();
  const Vec2 middle = Reach(object);
  const Vec2 screen = session.ScreenSize();
  // A stick that is already held gets only the motion, so repeated pushes steer it without letting
  // go. A direction of length 1 puts the finger at the full radius.
  if (!stick.IsHeld()) session.Send(Finger(SDL_FINGERDOWN, name, middle, screen));
  const Vec2 travel = ToWindow(direction * stick.radius * object.Scale());
  session.Send(Finger(SDL_FINGERMOTION, name, middle + travel, screen));
}

void Hands::ReleaseStick(std::string_view name) const {
  session.Send(Finger(SDL_FINGERUP, name, {}, session.ScreenSize()));
}

void Hands::SetKey(const std::string& name, bool isDown) const {
  const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
  if (place == SDL_SCANCODE_UNKNOWN) throw PlaytestFailure("there is no key {}", name);
  // Only the scancode is filled in, so the name stands for a place on the keyboard and the keycode
  // stays 0.
  session.Send({.key = {.type = isDown ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = place}}});
}

}  // namespace yard
