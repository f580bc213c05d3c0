#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class Camera;
class CameraBoundaries;

struct CameraTarget {
  Handle<Object> object;
  float horizontalInfluence = 1;
  float verticalInfluence = 1;
};
BOOST_DESCRIBE_STRUCT(CameraTarget, (), (object, horizontalInfluence, verticalInfluence))

/// Moves the Camera on its object after the weighted middle of its targets, and zooms out to keep
/// them all in view. When they are too far apart for that, it keeps the most influential one.
///
/// It moves in physics steps, as its targets do, so whatever follows the camera is drawn in time
/// with it.
class CameraController : public Component {
 public:
  /// Those that are gone or switched off are passed over.
  std::vector<CameraTarget> targets;
  // Seconds in which the camera covers about two thirds of the way; 0 for at once.
  float horizontalSmoothness = 0.2f;
  float verticalSmoothness = 0.3f;
  float zoomOutSmoothness = 0.15f;
  float zoomInSmoothness = 1;

  float minHeight = 18;
  float maxHeight = 36;  ///< At 16:9. A narrower window gets the same width.
  Vec2 margin{5, 4};     ///< Kept in view on each side of a target.
  Vec2 offset;           ///< From the targets' middle to the screen's.
  YARD_FIELDS(CameraController, Component, targets, horizontalSmoothness, verticalSmoothness,
              zoomOutSmoothness, zoomInSmoothness, minHeight, maxHeight, margin, offset)

  /// Later targets move down by one. An index past the end is ignored.
  void RemoveTarget(size_t index);
  void CheckContent() const override;

 private:
  /// Where the targets are.
  struct Group {
    Vec2 middle;
    Rect all;
    Rect leader;
  };

  void OnCreate() override;
  void OnStep() override;
  void OnLateFrame() override;

  /// Goes as far as it would in `seconds`.
  void Follow(float seconds);
  std::optional<Group> FindGroup(const Rect& limits) const;
  float HeightFor(const Rect& wanted, const Rect& limits) const;

  Handle<Camera> camera;
  Handle<CameraBoundaries> boundaries;
  /// The window's shape when the camera was last put in place; 0 before the first frame.
  float placedAspect = 0;
};

}  // namespace yard
