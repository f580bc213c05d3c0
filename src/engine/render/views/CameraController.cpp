#include "engine/render/views/CameraController.h"

#include <limits>

#include "engine/content/ComponentType.h"
#include "engine/render/views/Camera.h"
#include "engine/render/views/CameraBoundaries.h"
#include "engine/render/views/Stage.h"

namespace yard {

YARD_COMPONENT(CameraBoundaries)
YARD_COMPONENT(CameraController)

namespace {

constexpr float kFar = CameraBoundaries::kUnbounded;
constexpr Rect kEverywhere{{-kFar, -kFar}, {kFar, kFar}};

float Approach(float from, float to, float smoothness, float seconds) {
  return smoothness > 0 ? Lerp(to, from, std::exp(-seconds / smoothness)) : to;
}

/// The nearest point between two corners, whichever way round they are.
Vec2 Between(Vec2 point, Vec2 a, Vec2 b) {
  const Rect range = Rect{a, a}.Including(b);
  return {std::clamp(point.x, range.min.x, range.max.x),
          std::clamp(point.y, range.min.y, range.max.y)};
}

/// The nearest middle from which a view of this size shows as much of `area` as it can.
Vec2 Showing(const Rect& area, Vec2 middle, Vec2 size) {
  return Between(middle, area.max - size / 2, area.min + size / 2);
}

/// A view that is too wide for the limits is centred on them, and one too high shows more sky.
Vec2 Inside(const Rect& limits, Vec2 middle, Vec2 size) {
  const Rect room{limits.min + size / 2, limits.max - size / 2};
  return {room.Width() < 0 ? room.Center().x : std::clamp(middle.x, room.min.x, room.max.x),
          std::max(std::min(middle.y, room.max.y), room.min.y)};
}

}  // namespace

void CameraController::RemoveTarget(size_t index) {
  if (index < targets.size()) targets.erase(targets.begin() + static_cast<ptrdiff_t>(index));
}

void CameraController::CheckContent() const { GetObject().Require<Camera>(); }

void CameraController::OnCreate() {
  camera = GetObject().Require<Camera>();
  boundaries = GetObject().Get<CameraBoundaries>();
}

void CameraController::OnStep() {
  if (placedAspect > 0) Follow(kStepLength);
}

void CameraController::OnLateFrame() {
  // The first frame and a resized window, even a paused one, get the right view at once.
  if (placedAspect == camera->Aspect()) return;
  placedAspect = camera->Aspect();
  Follow(std::numeric_limits<float>::infinity());
  GetObject().SkipInterpolation();
}

void CameraController::Follow(float seconds) {
  const Rect limits = boundaries && boundaries->IsEnabled() ? boundaries->Area() : kEverywhere;
  const std::optional<Group> group = FindGroup(limits);
  if (!group) return;

  const float height = HeightFor(group->all, limits);
  const float smoothness = height > camera->height ? zoomOutSmoothness : zoomInSmoothness;
  camera->Zoom(Approach(camera->height, height, smoothness, seconds));

  const Vec2 size{camera->height * camera->Aspect(), camera->height};
  const Vec2 framing = Showing(group->all, group->middle + offset, size);
  const Vec2 goal = Inside(limits, Showing(group->leader, framing, size), size);
  const Vec2 now = GetObject().Position();
  const Vec2 next{Approach(now.x, goal.x, horizontalSmoothness, seconds),
                  Approach(now.y, goal.y, verticalSmoothness, seconds)};
  GetObject().SetPosition(Inside(limits, next, size));
}

std::optional<CameraController::Group> CameraController::FindGroup(const Rect& limits) const {
  std::optional<Group> group;
  Vec2 sum;
  Vec2 weights;
  float mostInfluence = 0;
  for (const CameraTarget& target : targets) {
    if (!target.object || !target.object->IsActive()) continue;
    // One that has left the limits, by a fall say, is not worth zooming out for.
    const Vec2 position = Between(target.object->Position(), limits.min, limits.max);
    const Rect around = Rect{position - margin, position + margin}.Intersection(limits);
    const Vec2 weight{target.horizontalInfluence, target.verticalInfluence};
    sum += position * weight;
    weights += weight;

    if (!group) group = Group{.all = around, .leader = around};
    group->all = group->all.Including(around);
    if (weight.x + weight.y > mostInfluence) {
      mostInfluence = weight.x + weight.y;
      group->leader = around;
    }
  }
  if (group) {
    const Vec2 now = GetObject().Position() - offset;
    group->middle = {weights.x > 0 ? sum.x / weights.x : now.x,
                     weights.y > 0 ? sum.y / weights.y : now.y};
  }
  return group;
}

float CameraController::HeightFor(const Rect& wanted, const Rect& limits) const {
  const float aspect = camera->Aspect();
  const float least = std::min({minHeight, limits.Height(), limits.Width() / aspect});
  const float most = maxHeight * std::max(Stage::kReferenceAspect / aspect, 1.0f);
  return std::min(std::max({least, wanted.Height(), wanted.Width() / aspect}), most);
}

}  // namespace yard
