#include "engine/render/text/TextLayout.h"

namespace yard {
namespace {

constexpr float kShrinkStep = 0.95f;
/// As a share of the size. It gives back the room that thickening takes.
constexpr float kLetterSpacing = 0.03f;
/// Units by which a text may exceed its box, so that it fits a box of its own measured size.
constexpr float kSlack = 0.25f;

std::string ValidUtf8(const std::string& text) {
  const std::unique_ptr<char, decltype(&g_free)> valid(
      g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
  return valid.get();
}

/// Gives each stretch of `text` that is in `script` a copy of `attribute`, which it then frees.
void MarkScript(const std::string& text, GUnicodeScript script, PangoAttribute* attribute,
                PangoAttrList* attributes) {
  const char* const begin = text.c_str();
  for (const char* at = begin; *at != '\0'; at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) != script) continue;
    attribute->start_index = static_cast<guint>(at - begin);
    attribute->end_index = static_cast<guint>(g_utf8_next_char(at) - begin);
    // Joins it to the one before.
    pango_attr_list_change(attributes, pango_attribute_copy(attribute));
  }
  pango_attribute_destroy(attribute);
}

/// Spaces the letters, and has Pango start a new run of glyphs wherever the colour changes.
void SetAttributes(PangoLayout* layout, const ColorSpans& content) {
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(
      attributes,
      pango_attr_letter_spacing_new(static_cast<int>(kLetterSpacing * kLayoutSize * PANGO_SCALE)));
  for (size_t i = 1; i < content.spans.size(); ++i) {
    PangoAttribute* mark = pango_attr_foreground_new(static_cast<guint16>(i), 0, 0);
    mark->start_index = static_cast<guint>(content.spans[i].start);
    pango_attr_list_change(attributes, mark);
  }
  MarkScript(content.plain, G_UNICODE_SCRIPT_CYRILLIC,
             pango_attr_family_new(CyrillicFamily().c_str()), attributes);
  // Korean has spaces between its words, but Pango would break after any syllable.
  MarkScript(content.plain, G_UNICODE_SCRIPT_HANGUL, pango_attr_allow_breaks_new(FALSE),
             attributes);
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

}  // namespace

TextLayout::TextLayout(const Text& text)
    : style(text.Style()),
      content(ValidUtf8(text.String()), style.color),
      layout(NewLayout(text.Language())) {
  pango_layout_set_text(layout.get(), content.plain.c_str(), -1);
  SetAttributes(layout.get(), content);
  Fit(text.Box());
  metrics.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get());
}

void TextLayout::Fit(Vec2 box) {
  const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  float size = style.size;
  while (!Try(size, box)) {
    if (size <= smallest) {
      metrics.overflows = true;
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
      Try(size, box);
      return;
    }
    size = std::max(size * kShrinkStep, smallest);
  }
}

bool TextLayout::Try(float fontSize, Vec2 box) {
  const float unit = fontSize / kLayoutSize / PANGO_SCALE;
  // In breaking a line, Pango counts the spacing after its last letter.
  const float room = box.x + kSlack + (style.wrap ? kLetterSpacing * fontSize : 0);
  if (style.wrap && box.x > 0 && fontSize > 0) {
    constexpr float kWidest = 1e9f;  // Pango's widths are 32-bit integers.
    pango_layout_set_width(layout.get(), static_cast<int>(std::min(room / unit, kWidest)));
  }
  int width = 0;
  pango_layout_get_size(layout.get(), &width, nullptr);
  const auto lines = static_cast<float>(pango_layout_get_line_count(layout.get()));
  metrics.fontSize = fontSize;
  metrics.size = {static_cast<float>(width) * unit, lines * kLineHeight * fontSize};

  // The gap below the last line need not fit.
  const float height = metrics.size.y - (kLineHeight - 1) * fontSize;
  return (box.x <= 0 || metrics.size.x <= room) && (box.y <= 0 || height <= box.y + kSlack);
}

}  // namespace yard
