#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace yard {

/// Pixels in memory: premultiplied 0xAARRGGBB, with (0, 0) at the upper left.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Color fill = kClear);

  /// `pictures` in rows of `columns`, each scaled to `cellWidth`: a film strip or a contact sheet.
  static Picture Grid(std::span<const Picture> pictures, int columns, int cellWidth);

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<uint32_t> Pixels() { return pixels; }
  std::span<const uint32_t> Pixels() const { return pixels; }
  Color At(int x, int y) const;

  /// Blends `other` over this one, with its upper left corner at (x, y).
  void Paste(const Picture& other, int x, int y, float scale = 1);
  /// Takes the colour out and leaves the brightness.
  void TurnGrey();
  /// Makes the folder if need be. Throws on failure.
  void SavePng(const std::filesystem::path& file) const;
  /// Throws on a file that is missing or is not a PNG.
  static Picture LoadPng(const std::filesystem::path& file);

 private:
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace yard
