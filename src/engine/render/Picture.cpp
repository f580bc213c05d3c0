/*
 * Holds an image as 32-bit ARGB pixels with colours premultiplied by alpha, as Cairo expects, and
 * uses Cairo to paste, load and save. SurfaceOf wraps the picture's own memory instead of copying
 * it, so the pixels must stay in place while a surface or context on them is in use.
 */
#include "engine/render/Picture.h"

#include <stdexcept>

#include "engine/base/Math.h"
#include "engine/render/CairoContext.h"
#include "engine/render/Shades.h"

namespace yard {
namespace {

constexpr int kGridGap = 4;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface SurfaceOf(const Picture& picture) {
  // Cairo has no read-only surfaces.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.Pixels().data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.Width(),
                                              picture.Height(), picture.Width() * 4),
          cairo_surface_destroy};
}

}  // namespace

CairoContext DrawOn(Picture& picture) {
  // The context keeps its own reference to the surface, so the temporary handle may go at the end
  // of this statement.
  return {cairo_create(SurfaceOf(picture).get()), cairo_destroy};
}

Picture::Picture(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Packed(fill)) {}

// Both `columns` and the pictures' widths are divided by, so they must not be zero. Three pictures
// of 400 by 300 in 2 columns with cells 100 wide give cells 75 high, 2 rows and a grid of 212 by
// 162, gaps included.
Picture Picture::Grid(std::span<const Picture> pictures, int columns, int cellWidth) {
  const auto scaleOf = [&](const Picture& picture) {
    return static_cast<float>(cellWidth) / static_cast<float>(picture.width);
  };
  int cellHeight = 0;
  for (const Picture& picture : pictures) {
    cellHeight = std::max(cellHeight, picture.height * cellWidth / picture.width);
  }
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + columns - 1) / columns;
  const int across = cellWidth + kGridGap;
  const int down = cellHeight + kGridGap;

  Picture grid(columns * across + kGridGap, rows * down + kGridGap, kBlack);
  for (int i = 0; i < count; ++i) {
    grid.Paste(pictures[i], kGridGap + i % columns * across, kGridGap + i / columns * down,
               scaleOf(pictures[i]));
  }
  return grid;
}

Color Picture::At(int x, int y) const {
  const uint32_t pixel = pixels.at(static_cast<size_t>(y) * width + x);
  const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
  const float alpha = channel(24);
  // Undoing the premultiplication divides by alpha, and a fully transparent pixel has no colour to
  // recover. With alpha 128, a stored red of 64 comes back as 0.5.
  if (alpha == 0) return kClear;
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

void Picture::Paste(const Picture& other, int x, int y, float scale) {
  const CairoContext cairo = DrawOn(*this);
  cairo_translate(cairo.get(), x, y);
  cairo_scale(cairo.get(), scale, scale);
  cairo_set_source_surface(cairo.get(), SurfaceOf(other).get(), 0, 0);
  cairo_paint(cairo.get());
}

void Picture::TurnGrey() {
  for (uint32_t& pixel : pixels) {
    const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    const auto grey = static_cast<uint32_t>(Brightness({channel(16), channel(8), channel(0)}));
    // Alpha stays as it was, and the multiplication copies the grey into all three channels: 0x40
    // becomes 0x404040.
    pixel = (pixel & 0xff000000) | grey * 0x010101;
  }
}

void Picture::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(SurfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Picture Picture::LoadPng(const std::filesystem::path& file) {
  const Surface read(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  // On failure Cairo returns a surface in an error state and not null, so the status is what
  // tells.
  if (cairo_surface_status(read.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot read " + file.string());
  }
  Picture picture(cairo_image_surface_get_width(read.get()),
                  cairo_image_surface_get_height(read.get()));
  const CairoContext cairo = DrawOn(picture);
  // Replaces the pixels instead of blending over the fill. Painting into a new picture also
  // converts a PNG that Cairo loaded in another format.
  cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cairo.get(), read.get(), 0, 0);
  cairo_paint(cairo.get());
  return picture;
}

}  // namespace yard
