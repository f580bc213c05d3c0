/*
 * Reads anchors and margins from content. Text picks an anchor from a table of names, while
 * numbers go through ReadCorners, which both readers share.
 */
#include "engine/ui/layout/Anchor.h"

#include "engine/content/Fields.h"

namespace yard {
namespace {

// The rectangle hangs by the middle of its span: "top-left" aligns at (0, 1), and "stretch-top" at
// (0.5, 1).
constexpr Anchor Span(Vec2 min, Vec2 max) { return {min, max, (min + max) / 2}; }
constexpr Anchor Point(Vec2 point) { return Span(point, point); }

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"center", Point({0.5f, 0.5f})},
    {"left", Point({0, 0.5f})},
    {"right", Point({1, 0.5f})},
    {"top", Point({0.5f, 1})},
    {"bottom", Point({0.5f, 0})},
    {"top-left", Point({0, 1})},
    {"top-right", Point({1, 1})},
    {"bottom-left", Point({0, 0})},
    {"bottom-right", Point({1, 0})},
    {"stretch", Anchor::Stretch()},
    {"stretch-x", Span({0, 0.5f}, {1, 0.5f})},
    {"stretch-y", Span({0.5f, 0}, {0.5f, 1})},
    {"stretch-top", Span({0, 1}, {1, 1})},
    {"stretch-bottom", Span({0, 0}, {1, 0})},
    {"stretch-left", Span({0, 0}, {0, 1})},
    {"stretch-right", Span({1, 0}, {1, 1})},
    {"cover", {.min = {0, 0}, .max = {1, 1}, .fitting = Anchor::Fitting::Cover}},
    {"fit", {.min = {0, 0}, .max = {1, 1}, .fitting = Anchor::Fitting::Fit}},
    {"free", {.fitting = Anchor::Fitting::Free}},
};

/// Four numbers, or fewer that stand for both corners.
Rect ReadCorners(Json json, ReadContext& context) {
  Rect corners;
  if (json.IsArray() && json.Size() == 4) {
    Read(json, context, corners);
  } else {
    Read(json, context, corners.min);
    // For margins, [10, 20] thus becomes left 10, bottom 20, right 10, top 20.
    corners.max = corners.min;
  }
  return corners;
}

}  // namespace

void Read(Json json, ReadContext& context, Anchor& field) {
  if (!json.IsText()) {
    const Rect corners = ReadCorners(json, context);
    // Align is left at its default centre, so [0, 1] puts the rectangle's middle on the parent's
    // top left corner, while "top-left" puts its own corner there.
    field = {corners.min, corners.max};
    return;
  }
  for (const auto& [name, anchor] : kNamedAnchors) {
    if (name != json.AsText()) continue;
    field = anchor;
    return;
  }
  // Names must match exactly, and the field is unchanged when none does.
  throw ContentError("unknown anchor \"{}\"", json.AsText());
}

void Read(Json json, ReadContext& context, Margins& field) {
  const Rect corners = ReadCorners(json, context);
  field = {corners.min.x, corners.min.y, corners.max.x, corners.max.y};
}

}  // namespace yard
