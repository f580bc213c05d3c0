/*
 * Plays entries in turn and blends each change over a short fade. Play and Queue choose what comes
 * next, Advance moves the clock and starts waiting entries, and MixInto adds the result to a pose
 * that has been Reset.
 */
#include "engine/animation/skeleton/AnimationQueue.h"

namespace yard {

void AnimationQueue::Play(Entry entry) {
  waiting.clear();
  Begin(entry);
}

void AnimationQueue::Queue(Entry entry) {
  if (!current.animation) return Begin(entry);
  const Entry& last = waiting.empty() ? current : waiting.back();
  // Without this, asking for the same loop every frame would pile up entries, each restarting the
  // animation.
  const bool isAlreadyLooping = entry.playback == Playback::Loop && entry == last;
  if (!isAlreadyLooping) waiting.push_back(entry);
}

void AnimationQueue::Begin(Entry entry) {
  // Only one old animation is kept, so a change in mid-fade drops the one that was still fading
  // out.
  fading = current.animation;
  fadingTime = time;
  fadeLeft = fading ? kFadeSeconds : 0;
  current = entry;
  time = 0;
}

void AnimationQueue::Advance(float seconds) {
  if (!current.animation) return;
  fadeLeft = std::max(0.0f, fadeLeft - seconds);
  time += seconds;

  const float length = current.animation->timing.Length();
  if (time < length) return;
  // A loop also gives way here, at the end of its current pass.
  if (!waiting.empty()) {
    Begin(waiting.front());
    waiting.erase(waiting.begin());
  } else {
    // At 2.5 seconds a loop of length 1 goes on from 0.5. A length of 0 must not reach fmod, which
    // would give NaN.
    time = current.playback == Playback::Loop && length > 0 ? std::fmod(time, length) : length;
  }
}

void AnimationQueue::MixInto(SkeletonPose& pose) const {
  // With 0.03 of the 0.12 seconds left, the old animation weighs 0.25 and the new one 0.75.
  const float oldShare = fadeLeft / kFadeSeconds;
  if (oldShare > 0) pose.Mix(*fading, fadingTime, oldShare);
  if (current.animation) pose.Mix(*current.animation, time, 1 - oldShare);
}

}  // namespace yard
