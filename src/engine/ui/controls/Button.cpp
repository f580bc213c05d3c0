#include "engine/ui/controls/Button.h"

#include "engine/content/ComponentType.h"
#include "engine/input/Input.h"
#include "engine/ui/Brush.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/screens/Screen.h"

namespace yard {

YARD_COMPONENT(Button)

namespace {

// In units, not shares, so that a wide button moves no more than a small one.
constexpr float kSinkDepth = 4;
constexpr float kSinkShrink = 8;
constexpr float kLiftHeight = 2;
constexpr float kLiftGrowth = 5;
constexpr float kSinkShade = 0.12f;
/// The look closes on its goal by a factor of e this many times a second.
constexpr float kResponse = 28;

}  // namespace

Image& Button::GetImage() const {
  auto* image = GetObject().GetInChildren<Image>();
  return image ? *image : GetObject().Require<Image>();
}

void Button::Restyle(Brush& brush) const {
  if (!interactable && greysWhenDisabled) brush.paint.grey = true;
  if ((sunk == 0 && lifted == 0) || Area().IsEmpty()) return;

  const float growth = (lifted * kLiftGrowth - sunk * kSinkShrink) * motion;
  const float scale = 1 + growth / std::max(Area().Width(), Area().Height());
  const Vec2 shift{0, (lifted * kLiftHeight - sunk * kSinkDepth) * motion};
  brush.at = brush.at * Affine::From(Area().Center() * (1 - scale) + shift, 0, {scale, scale});
  const float shade = 1 - sunk * kSinkShade * Clamp01(motion);
  brush.paint = brush.Tinted({shade, shade, shade, 1});
}

void Button::OnClick() {
  // A copy, since a listener may bind the button anew.
  for (const auto& listener : std::vector(listeners)) Guard(listener);
  if (!closesScreen) return;
  auto* screen = GetObject().GetInParents<Screen>();
  if (!screen) throw ContentError("there is no screen to close");
  screen->Close();
}

void Button::OnDisable() {
  Control::OnDisable();
  heldKey.reset();
  sunk = lifted = 0;
}

void Button::OnFrame() {
  const float keep = std::exp(-kResponse * Time().realFrameTime);
  const auto approach = [&](float& value, bool isOn) {
    constexpr float kCloseEnough = 0.01f;
    const float goal = isOn ? 1 : 0;
    value = std::abs(value - goal) < kCloseEnough ? goal : Lerp(goal, value, keep);
  };
  const bool isDown = (IsHeld() && isPointerInside) || heldKey;
  approach(sunk, isDown);
  approach(lifted, IsHovered() && !isDown);
}

void Button::OnRelease(Vec2 point) {
  if (!Contains(point)) return;
  sunk = 1;  // Even the quickest tap is seen.
  OnClick();
}

bool Button::IsBoundTo(Key key) const {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Button::OnKeyPress(Key key) {
  heldKey = key;
  sunk = 1;
  OnClick();
}

void Button::OnKeys(const Input& input) {
  if (heldKey && !input.IsDown(*heldKey)) heldKey.reset();
}

}  // namespace yard
