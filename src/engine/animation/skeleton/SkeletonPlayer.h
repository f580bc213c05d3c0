#pragma once

#include "engine/animation/skeleton/AnimationQueue.h"
#include "engine/base/FunctionRef.h"

namespace yard {

class Painter;
struct Paint;
struct Sprite;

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
  /// Around what DrawFigure would draw now in the slots that `counts`, mapped by `at`; empty when
  /// none of them shows.
  Rect FigureBounds(const Affine& at, FunctionRef<bool(std::string_view slot)> counts) const;

 protected:
  /// Initialises unless that has been done for this skeleton.
  void Prepare();
  void CheckNames() const;

 private:
  AnimationQueue& TrackAt(size_t track);
  /// Each attachment that shows, back to front, with where it goes and its tint.
  void ForEachShown(
      const Affine& at, const Paint& paint,
      FunctionRef<void(size_t slot, const Sprite&, const Affine&, const Paint&)> visit) const;

  const SkeletonData* prepared = nullptr;
  Skin skin;
  std::vector<AnimationQueue> tracks;
  /// Worked out when asked for, in buffers that are kept.
  mutable SkeletonPose pose;
};

}  // namespace yard
