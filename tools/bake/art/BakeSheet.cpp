/*
 * Draws the symbols of a sheet at a series of falling densities, packs the pictures of each
 * density into an atlas of their own, and writes the pages and an index for each symbol. A
 * symbol's position in the sheet is also its position among the pictures and places of each level,
 * so that order must hold throughout. The indexes come last because each one lists page names and
 * uv from all levels.
 */
#include "bake/art/BakeSheet.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>

#include "bake/art/Atlas.h"
#include "engine/render/PageFile.h"

namespace yard {
namespace {

/// Densities are halved down to this, which is below that of a fight seen from afar.
constexpr float kLowestDensity = 0.1f;
/// Between the sharpest level and the next: a backdrop that covers a 720-pixel screen, or the
/// logo on it, would otherwise need the sharpest, at nearly twice the pixels.
constexpr float kSecondLevel = 0.75f;

/// At least three levels, the sharpest first.
std::vector<float> Densities(const Sheet& sheet) {
  // A sheet density of 2 gives 2, 1.5, 1, 0.5, 0.25 and 0.125. The next half, 0.0625, would fall
  // below the lowest.
  std::vector<float> densities{sheet.Density(), sheet.Density() * kSecondLevel,
                               sheet.Density() / 2};
  while (densities.back() / 2 >= kLowestDensity) densities.push_back(densities.back() / 2);
  return densities;
}

std::vector<Vec2> PixelSizes(const Symbol& symbol, const std::vector<float>& densities) {
  const auto side = [](float pixels) {
    // Without the lower bound, a side of 3 units at density 0.125 would round from 0.375 to 0 and
    // leave no picture. Each side is limited by itself, so proportions can shift a little; the
    // bounds in the index come from the viewBox and do not.
    return std::clamp(std::round(pixels), 1.0f, Atlas::kLongestSide);
  };
  std::vector<Vec2> sizes;
  for (const float density : densities) {
    const Vec2 exact = symbol.viewBox.Size() * density;
    sizes.push_back({side(exact.x), side(exact.y)});
  }
  return sizes;
}

/// Whether the picture of the symbol is opaque everywhere inside this border.
bool IsOpaque(const Picture& picture, const Symbol& symbol, const Sprite::Border& border) {
  // Measured from the picture, as rounding and the limits on its sides can move it away from the
  // sheet's density.
  const float density = static_cast<float>(picture.Width()) / symbol.viewBox.Width();
  // The cast rounds down, so a pixel that is partly border is tested as well: 5 units at density
  // 1.5 are 7.5 pixels, and testing starts at pixel 7.
  const auto pixels = [&](float units) { return static_cast<int>(units * density); };
  for (int y = pixels(border.top); y < picture.Height() - pixels(border.bottom); ++y) {
    for (int x = pixels(border.left); x < picture.Width() - pixels(border.right); ++x) {
      if (picture.At(x, y).a < 1) return false;
    }
  }
  return true;
}

std::string JsonOf(const Rect& rect) {
  return fmt::format("[{}, {}, {}, {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

void WriteIndex(const std::filesystem::path& folder, const Symbol& symbol, const Picture& sharpest,
                const std::vector<std::string>& levels) {
  const Rect& box = symbol.viewBox;
  const Sprite::Border& border = symbol.border;
  auto file = fmt::output_file((folder / (symbol.id + ".json")).string());
  // Bounds are written with y up, so a box from y 10 to 30 becomes -30 to -10. "opaque" passes an
  // empty border and so tests the whole picture, while "opaqueMiddle" leaves the border out.
  // Doubled braces are literal ones to fmt.
  file.print(R"({{"bounds": {}, "border": [{}, {}, {}, {}], "tile": {}, "opaque": {}, )"
             R"("opaqueMiddle": {}, "levels": [{}]}})",
             JsonOf({{box.min.x, -box.max.y}, {box.max.x, -box.min.y}}), border.left, border.top,
             border.right, border.bottom, symbol.tile, IsOpaque(sharpest, symbol, {}),
             IsOpaque(sharpest, symbol, border), fmt::join(levels, ", "));
  // Closing here reports a failed write as an exception, which the destructor would not.
  file.close();
}

}  // namespace

void BakeSheet(const Sheet& sheet, const std::filesystem::path& folder) {
  const std::vector<Symbol>& symbols = sheet.Symbols();
  const std::vector<float> densities = Densities(sheet);
  std::vector<std::vector<Picture>> picturesByLevel(densities.size());
  for (const Symbol& symbol : symbols) {
    // One call draws all densities, in their order, so pictures[level] belongs to
    // densities[level].
    std::vector<Picture> pictures = sheet.Render(symbol, PixelSizes(symbol, densities));
    for (size_t level = 0; level < densities.size(); ++level) {
      picturesByLevel[level].push_back(std::move(pictures[level]));
    }
  }

  // Filled level by level, so each symbol's list runs from the sharpest to the coarsest.
  std::vector<std::vector<std::string>> levelsBySymbol(symbols.size());
  for (size_t level = 0; level < densities.size(); ++level) {
    const Atlas atlas(picturesByLevel[level]);
    // The first page of the second level is "1-0.page". The level in the name keeps the atlases
    // from overwriting each other in the shared folder.
    const auto pageName = [&](size_t page) { return fmt::format("{}-{}.page", level, page); };
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
      WritePage(folder / pageName(page), atlas.pages[page]);
    }
    for (size_t i = 0; i < symbols.size(); ++i) {
      const Atlas::Place& place = atlas.places[i];
      levelsBySymbol[i].push_back(fmt::format(R"({{"density": {}, "page": "{}", "uv": {}}})",
                                              densities[level], pageName(place.page),
                                              JsonOf(place.uv)));
    }
  }

  for (size_t i = 0; i < symbols.size(); ++i) {
    // Opacity is judged on level 0, the sharpest, where thin gaps show best. Its pictures are
    // still whole, as the atlas only read them.
    WriteIndex(folder, symbols[i], picturesByLevel[0][i], levelsBySymbol[i]);
  }
}

}  // namespace yard
