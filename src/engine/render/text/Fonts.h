#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <string_view>

// The game's typefaces, whatever fonts and font settings the player has.

namespace yard {

/// Every text is laid out at this size and then scaled, so its lines break at the same places in
/// any window.
inline constexpr float kLayoutSize = 128;

using LayoutPointer = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// An empty layout with the faces for `language`. Throws if they are not installed.
LayoutPointer NewLayout(std::string_view language);

/// The family for Cyrillic letters. The Latin face has them only in cursive forms, which read as
/// Latin ones at small sizes: т as m, д as g.
std::string CyrillicFamily();

/// How much to add on each side of this face's strokes, as a share of the size, so that all
/// scripts are equally heavy.
float Thickening(PangoFont* font);

}  // namespace yard
