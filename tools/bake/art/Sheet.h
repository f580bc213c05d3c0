#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace yard {

/// One sprite of a sheet.
struct Symbol {
  std::string id;
  Rect viewBox;  ///< As in the SVG, with y down.
  Sprite::Border border;
  bool tile = false;
};

/// An SVG sheet, read and checked.
class Sheet {
 public:
  /// `shared` is the SVG whose styles and shapes every sheet sees; it may be empty. Throws on a
  /// fault, naming the symbol.
  Sheet(const std::string& svg, const std::string& shared);

  /// The most pixels for an SVG unit.
  float Density() const { return density; }
  const std::vector<Symbol>& Symbols() const { return symbols; }

  /// The symbol at each of these sizes in pixels.
  std::vector<Picture> Render(const Symbol& symbol, const std::vector<Vec2>& sizes) const;

 private:
  float density = 0;
  std::vector<Symbol> symbols;
  std::string definitions;
};

}  // namespace yard
