#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Math.h"

namespace yard {

enum class TextAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// How much of the spare room is left of the text, and how much below it.
constexpr float ShareBefore(TextAlign align) { return static_cast<float>(align) / 2; }
constexpr float ShareBelow(TextVerticalAlign align) { return 1 - static_cast<float>(align) / 2; }

inline constexpr Color kInk{0x1d / 255.0f, 0x16 / 255.0f, 0x33 / 255.0f, 1};

/// How a text looks. Sizes are in the units it is drawn in.
struct TextStyle {
  float size = 28;
  float minSize = 0;  ///< Above 0, the text shrinks as far as this to fit its box.
  Color color;
  float outline = 0.11f;  ///< Width, as a share of the size; 0 for none.
  float shadow = 0;       ///< Drop, as a share of the size; 0 for none.
  Color outlineColor = kInk;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;

  bool operator==(const TextStyle&) const = default;
};
BOOST_DESCRIBE_STRUCT(TextStyle, (),
                      (size, minSize, color, outline, shadow, outlineColor, align, verticalAlign,
                       wrap))

/// How a text came out in its box.
struct TextMetrics {
  Vec2 size;               ///< Of its lines, without the outline.
  float fontSize = 0;      ///< After shrinking.
  bool overflows = false;  ///< It is larger than its box, or a word had to be cut in two.
  int missingGlyphs = 0;
};

/// A string with its style and the size of its box. Keep one for each label: it is only laid out
/// and rendered again after a change. Measuring needs no graphics device.
///
/// `<color=#rrggbb>` and `</color>` colour what is between them. All else is shown as it stands.
class Text {
 public:
  /// A side of `box` that is 0 has no limit. `language` ("ja", "zh-tw") picks the Han forms.
  /// Setting what is already set costs next to nothing.
  void Set(std::string_view string, const TextStyle& style, Vec2 box = {},
           std::string_view language = "en");

  const std::string& String() const { return string; }
  const TextStyle& Style() const { return style; }
  Vec2 Box() const { return box; }
  const std::string& Language() const { return language; }
  const TextMetrics& Metrics() const;

 private:
  friend class Painter;

  /// Pixels for a unit at which to render the text, now that it is shown at `shown` of them.
  float RenderScale(float shown, float viewScale) const;

  std::string string;
  TextStyle style;
  Vec2 box;
  std::string language;
  uint64_t key = 0;  ///< The same for texts that look the same.

  mutable std::optional<TextMetrics> metrics;
  mutable float renderScale = 0;
  mutable float lastShown = 0;
  mutable int steadyDraws = 0;
};

}  // namespace yard
