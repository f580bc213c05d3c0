/*
 * Sorts the stage's drawables from back to front and draws them through the camera that stands
 * last in its list. The sorted order stays in the stage, so a later frame sorts again only if
 * something has upset it.
 */
#include "engine/render/DrawScene.h"

#include "engine/render/Painter.h"
#include "engine/render/views/Camera.h"
#include "engine/render/views/Drawable.h"
#include "engine/render/views/Stage.h"
#include "engine/scene/World.h"

namespace yard {
namespace {

bool IsBehind(const Drawable* a, const Drawable* b) {
  // Sequence settles equal orders, since std::sort does not keep equals in place.
  return a->order != b->order ? a->order < b->order : a->Sequence() < b->Sequence();
}

}  // namespace

void DrawScene(World& world, Painter& painter) {
  const Vec2 frame = painter.FrameSize();
  if (frame.x <= 0 || frame.y <= 0) return;
  Stage& stage = world.Use<Stage>();
  stage.aspect = frame.x / frame.y;
  if (stage.cameras.empty()) return;

  if (!std::is_sorted(stage.drawables.begin(), stage.drawables.end(), IsBehind)) {
    std::sort(stage.drawables.begin(), stage.drawables.end(), IsBehind);
  }
  const Affine before = painter.View();
  painter.SetView(stage.cameras.back()->Shown());
  for (const Drawable* drawable : stage.drawables) drawable->Draw(painter);
  painter.SetView(before);
}

}  // namespace yard
