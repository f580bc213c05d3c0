/*
 * Draws the application's icon from the logo sheet, once for the window and, given a theme, once
 * for each theme size. Both go through Draw, which chooses between two drawings of the logo by the
 * size in pixels.
 */
#include "bake/art/BakeIcon.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

#include "bake/Files.h"
#include "bake/art/Sheet.h"
#include "engine/content/ContentError.h"

namespace yard {
namespace {

constexpr char kSheet[] = "art/Interface/Logo.svg";
constexpr char kLarge[] = "app_icon_large";
/// Fewer and thicker shapes, which stay clear where the large one would be a blur.
constexpr char kSmall[] = "app_icon_small";
constexpr int kSmallUpTo = 32;
constexpr int kWindowPixels = 256;
constexpr std::array kThemePixels{16, 24, 32, 48, 64, 128, 256, 512};

// The reference points into the sheet, so it must not outlive it.
const Symbol& Find(const Sheet& sheet, std::string_view id) {
  for (const Symbol& symbol : sheet.Symbols()) {
    if (symbol.id == id) return symbol;
  }
  throw ContentError("{} has no symbol {}", kSheet, id);
}

Picture Draw(const Sheet& sheet, int pixels) {
  // At 32 pixels the small drawing is still used; 48 is the first theme size to get the large one.
  const Symbol& symbol = Find(sheet, pixels <= kSmallUpTo ? kSmall : kLarge);
  const auto side = static_cast<float>(pixels);
  // One size is asked for, so the front picture is the only one.
  return std::move(sheet.Render(symbol, {{side, side}}).front());
}

}  // namespace

void BakeIcon(const std::filesystem::path& assets, const std::filesystem::path& content,
              const std::optional<IconTheme>& theme) {
  // Assets without a logo are no fault, but then the theme gets no icons either.
  if (!std::filesystem::exists(assets / kSheet)) return;
  const Sheet sheet(Contents(assets / kSheet), Contents(assets / "art/shared.svg"));
  Draw(sheet, kWindowPixels).SavePng(content / "icon.png");
  if (!theme) return;
  for (const int pixels : kThemePixels) {
    const auto folder = theme->folder / fmt::format("{0}x{0}", pixels) / "apps";
    std::filesystem::create_directories(folder);
    Draw(sheet, pixels).SavePng(folder / (theme->name + ".png"));
  }
}

}  // namespace yard
