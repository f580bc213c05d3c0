#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace yard {

/// A text with its colour tags taken out.
struct ColorSpans {
  /// From this byte of `plain` until the next span.
  struct Span {
    size_t start = 0;
    Color color;
  };

  /// Tags nest. One that is malformed, or closes nothing, stays in the text.
  ColorSpans(std::string_view tagged, Color base);

  Color ColorAt(size_t byte) const;

  std::string plain;
  std::vector<Span> spans;
};

}  // namespace yard
