#pragma once

#include "engine/animation/skeleton/SkeletonPose.h"

namespace yard {

/// Whether an animation holds its last pose or starts again.
enum class Playback { Once, Loop };

/// One track of a skeleton's player: animations played one after another, each faded into the next.
class AnimationQueue {
 public:
  struct Entry {
    const SkeletonData::Animation* animation = nullptr;
    Playback playback = Playback::Once;

    bool operator==(const Entry&) const = default;
  };

  void Play(Entry entry);
  void Queue(Entry entry);
  void Advance(float seconds);
  void MixInto(SkeletonPose& pose) const;

  const SkeletonData::Animation* Current() const { return current.animation; }

 private:
  static constexpr float kFadeSeconds = 0.12f;

  void Begin(Entry entry);

  Entry current;
  float time = 0;
  std::vector<Entry> waiting;

  /// Frozen at the moment it was replaced.
  const SkeletonData::Animation* fading = nullptr;
  float fadingTime = 0;
  float fadeLeft = 0;
};

}  // namespace yard
