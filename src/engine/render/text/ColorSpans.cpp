/*
 * Takes colour tags out of a text in one pass, noting where in the plain text each change of
 * colour falls. A stack of open colours lets a closing tag return to the colour around it, and
 * ColorAt looks a byte up in the resulting spans.
 */
#include "engine/render/text/ColorSpans.h"

#include <algorithm>
#include <cctype>

namespace yard {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kYellow = "yellow";
// Only its length matters.
constexpr std::string_view kShortHex = "#rgb";

/// In either case, since a text may be put in capitals with its tags in it.
bool StartsWith(std::string_view text, std::string_view lowerCase) {
  // A text shorter than the prefix does not match, as the lengths then differ.
  return std::ranges::equal(text.substr(0, lowerCase.size()), lowerCase, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

std::optional<Color> ParseColor(std::string_view name) {
  if (name.size() == kYellow.size() && StartsWith(name, kYellow)) return Color{1, 1, 0, 1};
  if (name.size() != kShortHex.size()) return Color::Parse(name);
  // Doubles each digit, so "#f80" is parsed as "#ff8800".
  return Color::Parse(std::string{name[0], name[1], name[1], name[2], name[2], name[3], name[3]});
}

/// The colour of the opening tag that `text` starts with.
std::optional<Color> OpeningTag(std::string_view text) {
  if (!StartsWith(text, kOpen)) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  return ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
}

}  // namespace

ColorSpans::ColorSpans(std::string_view tagged, Color base) : spans{{0, base}} {
  std::vector<Color> open{base};
  while (!tagged.empty()) {
    if (const auto color = OpeningTag(tagged)) {
      open.push_back(*color);
    } else if (StartsWith(tagged, kClose) && open.size() > 1) {
      open.pop_back();
    } else {
      plain += tagged.front();
      tagged.remove_prefix(1);
      continue;
    }
    // "a<color=#f00>b</color>c" gives "abc" with spans from 0, 1 and 2.
    spans.push_back({plain.size(), open.back()});
    tagged.remove_prefix(tagged.find('>') + 1);
  }
}

Color ColorSpans::ColorAt(size_t byte) const {
  Color color;
  for (const Span& span : spans) {
    // The last match wins, which also settles spans that start at the same byte, as adjoining tags
    // make them.
    if (span.start <= byte) color = span.color;
  }
  return color;
}

}  // namespace yard
