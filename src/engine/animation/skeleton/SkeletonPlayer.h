#pragma once

#include "engine/animation/skeleton/AnimationQueue.h"

namespace yard {

class Painter;
struct Paint;

/// Dresses, animates and draws one figure: all that SkeletonView and UiSkeleton have in common.
/// Asking for an animation that the skeleton lacks throws.
class SkeletonPlayer {
 public:
  const SkeletonData* skeleton = nullptr;
  /// Worn at first, combined.
  std::vector<std::string> skins;
  /// Looping at first, one on each track.
  std::vector<std::string> animations;
  bool flipX = false;
  bool realTime = false;
  BOOST_DESCRIBE_CLASS(SkeletonPlayer, (), (skeleton, skins, animations, flipX, realTime), (), ())

  /// Throws when there is none.
  const SkeletonData& Data() const;
  /// Starts afresh on other data.
  void SetSkeleton(const SkeletonData* data);
  /// Goes back to the first skins and animations.
  void Initialise();

  /// Puts every slot back as it was set up, then dresses it from this skin alone.
  void SetSkin(Skin newSkin);
  const Skin& GetSkin() const { return skin; }

  /// Replaces what the track plays and has queued. The tracks' movements add up.
  void Play(size_t track, std::string_view animation, Playback playback);
  /// Plays once what is on the track has reached its end, or at once on an empty track.
  void Queue(size_t track, std::string_view animation, Playback playback);
  /// The animation's name; empty for an empty track.
  std::string_view Playing(size_t track) const;

  void Advance(const GameTime& time);
  const SkeletonPose& CurrentPose() const;
  /// `at` maps SVG units into the view.
  void DrawFigure(Painter& painter, const Affine& at, const Paint& paint) const;

 protected:
  /// Initialises unless that has been done for this skeleton.
  void Prepare();
  void CheckNames() const;

 private:
  AnimationQueue& TrackAt(size_t track);

  const SkeletonData* prepared = nullptr;
  Skin skin;
  std::vector<AnimationQueue> tracks;
  /// Worked out when asked for, in buffers that are kept.
  mutable SkeletonPose pose;
};

}  // namespace yard
