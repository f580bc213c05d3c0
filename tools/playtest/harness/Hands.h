#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace yard {

class Object;
class Session;

/// Works a session's game as a player does, with nothing but the window's input events. Objects
/// are named as for Session::Find. What a player could not do throws a PlaytestFailure.
class Hands {
 public:
  explicit Hands(Session& session) : session(session) {}

  /// Why the object's middle cannot be tapped: it is hidden, covered or disabled. None if it can.
  std::optional<std::string> Obstacle(const Object& object) const;

  /// Clicks its middle, which takes two frames.
  void Tap(std::string_view name) const;
  void Tap(const Object& object) const;
  /// Clicks its middle, and after `gapSeconds` whatever is at that point by then.
  void DoubleTap(std::string_view name, double gapSeconds) const;
  /// From its middle, by `travel` in the interface's units with y up.
  void Drag(std::string_view name, Vec2 travel, double seconds) const;
  /// Turns the wheel over its middle. Positive is down or right.
  void Scroll(std::string_view name, int notches) const;

  // At points of the window, with y down, whatever is there.
  void TapAt(Vec2 point) const;
  void DragBetween(Vec2 from, Vec2 to, double seconds) const;
  void ScrollAt(Vec2 point, int notches) const;

  // These run no frame, and hold until they are undone.

  /// Each stick has a finger of its own. A `direction` of length 1 is a full push.
  void PushStick(std::string_view name, Vec2 direction) const;
  void ReleaseStick(std::string_view name) const;
  /// By SDL's name for it: "A", "Space", "Left", "Escape".
  void SetKey(const std::string& name, bool isDown) const;

 private:
  Vec2 MiddleOf(const Object& object) const;
  /// As MiddleOf, but throws when there is an obstacle.
  Vec2 Reach(const Object& object) const;
  /// From a distance in the interface to one in the window.
  Vec2 ToWindow(Vec2 travel) const;

  Session& session;
};

}  // namespace yard
