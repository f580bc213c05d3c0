#include "engine/render/text/ColorSpans.h"

namespace yard {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

/// The colour of the opening tag that `text` starts with.
std::optional<Color> OpeningTag(std::string_view text) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  return Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
}

}  // namespace

ColorSpans::ColorSpans(std::string_view tagged, Color base) : spans{{0, base}} {
  std::vector<Color> open{base};
  while (!tagged.empty()) {
    if (const auto color = OpeningTag(tagged)) {
      open.push_back(*color);
    } else if (tagged.starts_with(kClose) && open.size() > 1) {
      open.pop_back();
    } else {
      plain += tagged.front();
      tagged.remove_prefix(1);
      continue;
    }
    spans.push_back({plain.size(), open.back()});
    tagged.remove_prefix(tagged.find('>') + 1);
  }
}

Color ColorSpans::ColorAt(size_t byte) const {
  Color color;
  for (const Span& span : spans) {
    if (span.start <= byte) color = span.color;
  }
  return color;
}

}  // namespace yard
