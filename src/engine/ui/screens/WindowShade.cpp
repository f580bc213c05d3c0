#include "engine/ui/screens/WindowShade.h"

#include "engine/ui/Brush.h"

namespace yard {
namespace {

constexpr float kFadeSeconds = 0.18f;

}  // namespace

void WindowShade::Draw(const Brush& brush) const {
  // Layers multiply what they let through, so this keeps the sum even while two shades trade
  // places.
  const float alpha = 1 - std::pow(1 - window->dim.a, darkness);
  if (alpha > 0) brush.painter.DrawRect(brush.at, Area(), window->dim.WithAlpha(alpha));
}

void WindowShade::OnFrame() {
  const float step = Time().realFrameTime / kFadeSeconds;
  darkness = Clamp01(darkness + (isForemost ? step : -step));
  if (darkness == 0 && !CatchesPointer()) GetObject().SetActive(false);
}

}  // namespace yard
