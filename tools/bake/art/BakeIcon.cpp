#include "bake/art/BakeIcon.h"

#include "bake/Files.h"
#include "bake/art/Sheet.h"
#include "engine/content/ContentError.h"

namespace yard {
namespace {

constexpr char kSheet[] = "art/Interface/Logo.svg";
constexpr char kSymbol[] = "app_icon_large";
constexpr Vec2 kPixels{256, 256};

}  // namespace

void BakeIcon(const std::filesystem::path& assets, const std::filesystem::path& content) {
  if (!std::filesystem::exists(assets / kSheet)) return;
  const Sheet sheet(Contents(assets / kSheet), Contents(assets / "art/shared.svg"));
  for (const Symbol& symbol : sheet.Symbols()) {
    if (symbol.id == kSymbol) {
      return sheet.Render(symbol, {kPixels}).front().SavePng(content / "icon.png");
    }
  }
  throw ContentError("{} has no symbol {}", kSheet, kSymbol);
}

}  // namespace yard
