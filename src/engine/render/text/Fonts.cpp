/*
 * Builds Pango layouts that can use only the font files in one table, through a fontconfig setup
 * made in memory. That table supplies the accepted files, the family list of each layout and the
 * thickening of each face. The first layout creates a context that all later ones share.
 */
#include "engine/render/text/Fonts.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace yard {
namespace {

struct Face {
  std::string_view family;
  std::string_view file;
  float thickening;
};

/// In the order in which they are asked for a glyph.
constexpr std::array kFaces{
    Face{"Comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0.026f},
    Face{"Loma", "/usr/share/fonts/opentype/tlwg/Loma-Bold.otf", 0.008f},
    Face{"Noto Sans CJK", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0.006f},
};

/// Names folders, not files, because only folders are cached, and scanning the CJK faces is slow.
std::string Configuration() {
  std::string folders;
  std::string accepted;
  for (const Face& face : kFaces) {
    const std::filesystem::path file = face.file;
    if (!exists(file)) throw std::runtime_error(fmt::format("the font {} is missing", face.file));
    folders += fmt::format("<dir>{}</dir>", file.parent_path().string());
    accepted += fmt::format("<glob>{}</glob>", face.file);
  }
  // An accept rule outranks a reject rule in fontconfig, so rejecting `*.*` leaves just the listed
  // files, whatever else lies in their folders.
  return fmt::format(R"(<fontconfig>{}
    <cachedir>/var/cache/fontconfig</cachedir><cachedir prefix="xdg">fontconfig</cachedir>
    <selectfont><acceptfont>{}</acceptfont><rejectfont><glob>*.*</glob></rejectfont></selectfont>
    </fontconfig>)",
                     folders, accepted);
}

PangoContext* NewContext() {
  const std::string configuration = Configuration();
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration.c_str()),
                                 FcTrue);
  FcConfigBuildFonts(config);
  // Or Pango would have the player's own configuration loaded as well.
  FcConfigSetCurrent(config);

  PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
  // Gives up this function's reference only; the font map holds one of its own.
  FcConfigDestroy(config);
  PangoContext* context = pango_font_map_create_context(fonts);
  g_object_unref(fonts);

  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would fit shapes and advances to the pixel grid at the layout size. Without it, and
  // without rounded positions, a layout scales evenly to other sizes.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(context, pango_language_from_string("en"));
  return context;
}

/// The regions draw the same Han characters differently.
struct HanForms {
  const char* region;
  const char* language;
};

// Other languages still need some form for Han characters and get the Japanese one, so "fr" gives
// JP with "en". Chinese is simplified unless the code ends in "tw". The comparison is
// case-sensitive.
HanForms HanFormsOf(std::string_view language) {
  if (language.starts_with("zh")) {
    return language.ends_with("tw") ? HanForms{"TC", "zh-tw"} : HanForms{"SC", "zh-cn"};
  }
  if (language == "ko") return {"KR", "ko"};
  return {"JP", language == "ja" ? "ja" : "en"};
}

}  // namespace

LayoutPointer NewLayout(std::string_view language) {
  // Built once, since reading the fonts is slow. If a font is missing the exception leaves this
  // unset, and the next call tries again.
  static PangoContext* const context = NewContext();
  const HanForms forms = HanFormsOf(language);
  // The context is shared, so the previous call may have left another language in it.
  pango_context_set_language(context, pango_language_from_string(forms.language));

  // For "zh-tw" this is "Comfortaa,Loma,Noto Sans CJK TC"; Pango tries the families from left to
  // right for each glyph.
  const std::string families = fmt::format("{},{},{} {}", kFaces[0].family, kFaces[1].family,
                                           kFaces[2].family, forms.region);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  // An absolute size does not depend on the screen's resolution. Pango counts in 1024ths, so 128
  // becomes 131072.
  pango_font_description_set_absolute_size(font, kLayoutSize * PANGO_SCALE);

  LayoutPointer layout(pango_layout_new(context), g_object_unref);
  // The layout copies the description, which can then be freed.
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  return layout;
}

std::string CyrillicFamily() { return fmt::format("{} JP", kFaces[2].family); }

float Thickening(PangoFont* font) {
  FcChar8* file = nullptr;
  // The string belongs to the pattern and must not be freed. `file` stays null if the pattern
  // names none.
  FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &file);
  for (const Face& face : kFaces) {
    // Matches by path rather than family, so one entry serves all the regional CJK families, which
    // share a file. A font from outside the table gets 0.
    if (file && face.file == reinterpret_cast<const char*>(file)) return face.thickening;
  }
  return 0;
}

}  // namespace yard
