/*
 * Runs one keyframe state at a time over the objects that its tracks name. Play lets go of the old
 * state, binds the new one and shows its start; OnFrame advances the time and, at the end, moves
 * on to the state that follows. Changing an object may re-enter Play, so playing is checked again
 * after Show.
 */
#include "engine/animator/Animator.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Animator)

void Animator::Play(std::string_view state) {
  const AnimatorState& next = Find(state);
  if (!IsRunning()) {
    // Find has already thrown for an unknown name, so OnEnable can play this later in place of
    // defaultState.
    requested = state;
    return;
  }
  // Objects must be back at rest before Bind, which takes their present look as rest.
  LetGo();
  currentName = state;
  Bind(next, animated);
  playing = &next;
  elapsed = 0;
  Show();
}

void Animator::OnEnable() { Play(std::exchange(requested, std::nullopt).value_or(defaultState)); }

void Animator::OnDisable() { LetGo(); }

void Animator::OnFrame() {
  if (!playing) return;
  elapsed += Time().FrameTime(realTime ? TimeBase::Real : TimeBase::Scaled);
  const float length = playing->Length();
  // With a length of 1, an elapsed 1.25 wraps to 0.25, so the end below is not reached.
  if (playing->loop && length > 0) elapsed = std::fmod(elapsed, length);
  Show();
  if (!playing || elapsed < playing->Length()) return;
  // With no state to follow, the objects stay held in their last pose, and LetGo can still put
  // them back.
  const std::string& next = std::exchange(playing, nullptr)->then;
  if (!next.empty()) Play(next);
}

void Animator::Show() {
  // By index, as switching an object on or off may lead to another state.
  for (size_t i = 0; playing && i < animated.size(); ++i) animated[i].Show(elapsed, *playing);
}

void Animator::LetGo() {
  playing = nullptr;
  // Set aside, as putting an object back may lead to another state.
  std::vector<AnimatedObject> held = std::exchange(animated, {});
  for (const AnimatedObject& one : held) one.PutBack();
  held.clear();
  if (animated.empty()) animated = std::move(held);  // For its capacity.
}

const AnimatorState& Animator::Find(std::string_view state) const {
  // An empty name stands for the animator's own fields.
  if (state.empty()) return *this;
  const auto found = states.find(state);
  if (found == states.end()) throw ContentError("no state \"{}\"", state);
  return found->second;
}

void Animator::Bind(const AnimatorState& state, std::vector<AnimatedObject>& bound) const {
  bound.clear();
  bound.emplace_back(GetObject(), state);
  for (const auto& [path, track] : state.tracks) {
    Object* target = GetObject().Find(path);
    if (!target) throw ContentError("no object \"{}\"", path);
    bound.emplace_back(*target, track);
  }
}

void Animator::CheckContent() const {
  Find(defaultState);
  CheckState(*this);
  for (const auto& named : states) At(named.first, [&] { CheckState(named.second); });
}

void Animator::CheckState(const AnimatorState& state) const {
  if (state.active.IsKeyed()) throw ContentError("an animator cannot switch its own object");
  state.Check(state);
  for (const auto& named : state.tracks) At(named.first, [&] { named.second.Check(state); });
  Find(state.then);
  // Bound only for what it throws: a path with no object, or a color or alpha curve with nothing
  // to change.
  std::vector<AnimatedObject> bound;
  Bind(state, bound);
}

}  // namespace yard
