/*
 * Applies a track's curves to one object and can return it to the look it had at construction. The
 * constructor finds the component fields to change and records the rest look. Show combines that
 * look with the track's values at a given time, and both Show and PutBack write through Set, which
 * touches only keyed properties.
 */
#include "engine/animator/AnimatedObject.h"

#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/content/ContentError.h"
#include "engine/render/views/SpriteView.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {
namespace {

// The first component found wins, in the order below; null when there is none of them.
Color* ColorOf(const Object& object) {
  if (auto* graphic = object.Get<Graphic>()) return &graphic->color;
  if (auto* sprite = object.Get<SpriteView>()) return &sprite->color;
  if (auto* skeleton = object.Get<SkeletonView>()) return &skeleton->color;
  return nullptr;
}

}  // namespace

AnimatedObject::AnimatedObject(Object& object, const Track& track)
    : object(object),
      track(&track),
      color(ColorOf(object)),
      atRest{object.LocalPose(), {}, object.IsSwitchedOn()} {
  auto* rect = object.Get<UiRect>();
  // A fitted rect is moved through its own position field, so rest is taken from there too.
  if (rect && rect->anchor.fitting != Anchor::Fitting::Free) {
    rectPosition = &rect->position;
    atRest.pose.position = rect->position;
  }
  if (color) {
    atRest.color = *color;
    alpha = &color->a;
  }
  if (auto* group = object.Get<UiGroup>()) {
    // A group's alpha takes precedence over the color's, and rest must then hold the group's
    // value.
    alpha = &group->alpha;
    if (track.alpha.IsKeyed()) atRest.color.a = group->alpha;
  }
  if ((track.color.IsKeyed() && !color) || (track.alpha.IsKeyed() && !alpha)) {
    throw ContentError("\"{}\" has nothing to tint or fade", object.name);
  }
}

void AnimatedObject::Show(float time, const Timing& timing) const {
  const Pose offset = track->OffsetAt(time, timing);
  const Pose& rest = atRest.pose;
  // Position and rotation add to rest, while scale multiplies: a rest scale of 2 and a keyed 1.1
  // give 2.2.
  Set({{rest.position + offset.position, rest.rotation + offset.rotation,
        rest.scale * offset.scale},
       track->ColorAt(time, timing, atRest.color),
       track->IsActiveAt(time, timing)});
}

void AnimatedObject::PutBack() const { Set(atRest); }

void AnimatedObject::Set(const Look& look) const {
  if (!object) return;
  if (track->Moves()) {
    // Starts from the present position, so that an axis without keys keeps what other code gave
    // it.
    Vec2 position = rectPosition ? *rectPosition : object->LocalPosition();
    if (track->x.IsKeyed()) position.x = look.pose.position.x;
    if (track->y.IsKeyed()) position.y = look.pose.position.y;
    if (rectPosition) {
      *rectPosition = position;
    } else {
      object->SetLocalPosition(position);
    }
  }
  if (track->rotation.IsKeyed()) object->SetLocalRotation(look.pose.rotation);
  if (track->Scales()) object->SetLocalScale(look.pose.scale);
  if (track->color.IsKeyed()) {
    *color = look.color.WithAlpha(track->alpha.IsKeyed() ? color->a : look.color.a);
  }
  if (track->alpha.IsKeyed()) *alpha = look.color.a;
  // Last, as the hooks that this runs may have the animator let go of this object.
  if (track->active.IsKeyed()) object->SetActive(look.isActive);
}

}  // namespace yard
