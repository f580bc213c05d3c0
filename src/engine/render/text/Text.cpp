#include "engine/render/text/Text.h"

#include <bit>

#include "engine/render/Hash.h"
#include "engine/render/text/TextLayout.h"

namespace yard {
namespace {

/// Draws at one size after which a text counts as being at rest.
constexpr int kDrawsToSettle = 6;
/// How far a text that is changing size is enlarged before it is rendered again.
constexpr float kMostEnlargement = 1.3f;

bool IsNear(float a, float b) { return std::abs(a - b) <= b * 1e-3f; }

}  // namespace

void Text::Set(std::string_view newString, const TextStyle& newStyle, Vec2 newBox,
               std::string_view newLanguage) {
  // The box of a moving label is a difference of two positions, and so wavers in its last digits.
  const bool sameBox = (newBox - box).LengthSquared() < 1e-4f;
  if (newString == string && newStyle == style && sameBox && newLanguage == language) return;
  string = newString;
  style = newStyle;
  box = newBox;
  language = newLanguage;
  metrics.reset();

  const std::hash<std::string> hash;
  const Color& fill = style.color;
  const Color& ink = style.outlineColor;
  key = MixedHash(hash(string), hash(language));
  for (const float value :
       {style.size, style.minSize, fill.r, fill.g, fill.b, style.outline, style.shadow, ink.r,
        ink.g, ink.b, ink.a, ShareBefore(style.align), style.wrap ? 1.0f : 0.0f, box.x, box.y}) {
    key = MixedHash(key, std::bit_cast<uint32_t>(value));
  }
}

const TextMetrics& Text::Metrics() const {
  if (!metrics) metrics = TextLayout(*this).Metrics();
  return *metrics;
}

float Text::RenderScale(float shown, float viewScale) const {
  steadyDraws = IsNear(shown, lastShown) ? std::min(steadyDraws + 1, kDrawsToSettle) : 0;
  lastShown = shown;
  if (steadyDraws == kDrawsToSettle) {
    if (!IsNear(shown, renderScale)) renderScale = shown;
  } else if (shown > renderScale * kMostEnlargement) {
    // Doublings of the view's own scale, which is where a label that pops up comes to rest.
    renderScale = viewScale * std::exp2(std::ceil(std::log2(shown / kMostEnlargement / viewScale)));
  }
  return renderScale;
}

}  // namespace yard
