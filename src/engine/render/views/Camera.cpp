/*
 * Keeps enabled cameras listed in the world's Stage and works out the rectangle one shows from its
 * height and the window's aspect.
 */
#include "engine/render/views/Camera.h"

#include "engine/content/ComponentType.h"
#include "engine/render/views/Stage.h"

namespace yard {

YARD_COMPONENT(Camera)

void Camera::OnEnable() { GetWorld().Use<Stage>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(GetWorld().Use<Stage>().cameras, this); }

void Camera::Zoom(float newHeight) {
  zoomedInStep = GetWorld().IsInStep() ? Time().stepCount : -1;
  heightBeforeStep = height;
  height = newHeight;
}

float Camera::Aspect() const { return GetWorld().Use<Stage>().aspect; }

Rect Camera::Shown() const {
  // A height changed during this step is blended in: going from 20 to 30 at a stepFraction of 0.5
  // shows 25.
  const bool isZooming = zoomedInStep == Time().stepCount;
  const float shown = isZooming ? Lerp(heightBeforeStep, height, Time().stepFraction) : height;
  return Rect::FromCenter(GetObject().DrawMatrix().origin, {shown * Aspect(), shown});
}

}  // namespace yard
