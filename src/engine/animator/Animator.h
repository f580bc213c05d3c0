#pragma once

#include <map>

#include "engine/animator/AnimatedObject.h"

namespace yard {

/// One animation of an Animator. Its own curves are for the animator's object.
struct AnimatorState : Timing, Track {
  bool loop = false;
  /// The state that follows. Without one, the last pose stays.
  std::string then;
  /// For other objects, by their path from the animator's.
  std::map<std::string, Track> tracks;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (Timing, Track), (loop, then, tracks))

/// Plays keyframes on objects of the scene or the interface, one state at a time. What a state has
/// changed is put back when it is left, and when the animator is switched off.
///
/// The animator's own fields are the state that it plays when no other is named, so that simple
/// motion is one line: {"seconds": 1, "loop": true, "scale": [1, 1.1, 1]}.
class Animator : public Component, public AnimatorState {
 public:
  std::map<std::string, AnimatorState, std::less<>> states;
  /// Played each time the animator is switched on.
  std::string defaultState;
  bool realTime = false;
  BOOST_DESCRIBE_CLASS(Animator, (Component, AnimatorState), (states, defaultState, realTime), (),
                       ())

  /// From its start; while switched off, once switched on. Throws for an unknown name.
  void Play(std::string_view state);
  /// The name of the state that plays, or is waiting to.
  const std::string& CurrentState() const { return requested ? *requested : currentName; }

  void CheckContent() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  const AnimatorState& Find(std::string_view state) const;
  void Bind(const AnimatorState& state, std::vector<AnimatedObject>& bound) const;
  void CheckState(const AnimatorState& state) const;
  void Show();
  void LetGo();

  std::optional<std::string> requested;
  std::string currentName;
  /// None once it has finished.
  const AnimatorState* playing = nullptr;
  float elapsed = 0;
  std::vector<AnimatedObject> animated;
};

}  // namespace yard
