/*
 * Keeps one figure's skin and animation tracks, and works out what to draw from them. Advance only
 * moves the tracks' clocks; the pose is rebuilt whenever it is asked for, by resetting it, mixing
 * in each track and placing the bones. ForEachShown then joins pose, skin and tint for both
 * drawing and bounds. `skeleton` can be assigned directly, so `prepared` records which one the
 * skin and tracks belong to, and the changing calls compare the two first.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include <optional>

#include "engine/content/ContentError.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace yard {

const SkeletonData& SkeletonPlayer::Data() const {
  if (!skeleton) throw ContentError("there is no skeleton");
  return *skeleton;
}

void SkeletonPlayer::SetSkeleton(const SkeletonData* data) {
  skeleton = data;
  Initialise();
}

void SkeletonPlayer::Initialise() {
  // Set before the lookups, so a name that throws is not tried again by every later Prepare.
  prepared = skeleton;
  skin = {};
  tracks.clear();
  if (!skeleton) return;
  for (const std::string& name : skins) skin.Add(skeleton->GetSkin(name));
  for (const std::string& name : animations) {
    // Each starting animation gets a track of its own, so their movements add up.
    tracks.emplace_back().Play({&skeleton->GetAnimation(name), Playback::Loop});
  }
}

void SkeletonPlayer::Prepare() {
  if (prepared != skeleton) Initialise();
}

// Works on a copy, so a missing name throws while this player's skin and tracks stay as they were.
void SkeletonPlayer::CheckNames() const { SkeletonPlayer(*this).Initialise(); }

void SkeletonPlayer::SetSkin(Skin newSkin) {
  // Done first, or a later Prepare would put the starting skins back over the new one.
  Prepare();
  skin = std::move(newSkin);
}

AnimationQueue& SkeletonPlayer::TrackAt(size_t track) {
  Prepare();
  // Tracks skipped over stay empty and add nothing. Growing may move them all, so a returned
  // reference is good only until the next call.
  if (track >= tracks.size()) tracks.resize(track + 1);
  return tracks[track];
}

void SkeletonPlayer::Play(size_t track, std::string_view animation, Playback playback) {
  // The animation is looked up before the queue changes, so an unknown name leaves what is playing
  // alone.
  TrackAt(track).Play({&Data().GetAnimation(animation), playback});
}

void SkeletonPlayer::Queue(size_t track, std::string_view animation, Playback playback) {
  TrackAt(track).Queue({&Data().GetAnimation(animation), playback});
}

std::string_view SkeletonPlayer::Playing(size_t track) const {
  if (track >= tracks.size() || !tracks[track].Current()) return {};
  return tracks[track].Current()->name;
}

void SkeletonPlayer::Advance(const GameTime& time) {
  Prepare();
  for (AnimationQueue& track : tracks) {
    track.Advance(realTime ? time.realFrameTime : time.frameTime);
  }
}

const SkeletonPose& SkeletonPlayer::CurrentPose() const {
  pose.Reset(Data());
  // A const call cannot Prepare. Until that happens the tracks still hold another skeleton's
  // animations, whose indices need not fit this one, so the set-up pose is shown.
  if (prepared == skeleton) {
    for (const AnimationQueue& track : tracks) track.MixInto(pose);
  }
  pose.Place();
  // The buffer is shared, so the next call overwrites what this reference shows.
  return pose;
}

void SkeletonPlayer::ForEachShown(
    const Affine& at, const Paint& paint,
    FunctionRef<void(size_t slot, const Sprite&, const Affine&, const Paint&)> visit) const {
  if (!skeleton) return;
  const SkeletonPose& now = CurrentPose();
  // Flipping comes before `at`, so the figure mirrors about its own origin wherever it stands.
  const Affine figure = at * Affine::Scaling({flipX ? -1.0f : 1.0f, 1});
  for (size_t slot = 0; slot < skeleton->slots.size(); ++slot) {
    const Attachment* attachment = skin.Find(slot);
    // The base skin fills in only where the worn skin has nothing for the slot.
    if (!attachment) attachment = skeleton->baseSkin.Find(slot);
    if (!attachment) continue;
    Paint tinted = paint;
    tinted.tint = paint.tint * now.SlotColor(slot) * attachment->color;
    if (tinted.tint.a <= 0) continue;
    const Affine& bone = now.BoneMatrix(skeleton->slots[slot].bone);
    // Read from right to left: sprite to bone, bone to skeleton, then the flip and `at`.
    visit(slot, *attachment->sprite, figure * bone * attachment->placement, tinted);
  }
}

void SkeletonPlayer::DrawFigure(Painter& painter, const Affine& at, const Paint& paint) const {
  ForEachShown(at, paint,
               [&](size_t, const Sprite& sprite, const Affine& place, const Paint& tinted) {
                 painter.DrawSprite(sprite, place, tinted);
               });
}

Rect SkeletonPlayer::FigureBounds(const Affine& at,
                                  FunctionRef<bool(std::string_view slot)> counts) const {
  std::optional<Rect> bounds;
  ForEachShown(at, {}, [&](size_t slot, const Sprite& sprite, const Affine& place, const Paint&) {
    if (!counts(skeleton->slots[slot].name)) return;
    const Rect around = place.Around(sprite.bounds);
    // Starts from no rectangle rather than an empty one, which could pull the origin into the
    // bounds.
    bounds = bounds ? bounds->Including(around) : around;
  });
  return bounds.value_or(Rect{});
}

}  // namespace yard
