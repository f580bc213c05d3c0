#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/render/Picture.h"

// An atlas page on disk: its width and height, then bands of rows, each packed with Zstandard. That
// unpacks several times faster than a PNG, so a page can be loaded in the frame that first needs
// it, and band by band even a backdrop takes hardly any memory on its way into a texture.

struct ZSTD_DCtx_s;
using ZSTD_DCtx = ZSTD_DCtx_s;

namespace yard {

/// Throws on failure.
void WritePage(const std::filesystem::path& file, const Picture& page);

/// Reads a page from the top down. Throws when it is missing or damaged.
class PageReader {
 public:
  explicit PageReader(const std::filesystem::path& file);

  int Width() const { return width; }
  int Height() const { return height; }
  /// The next few rows, across the whole width.
  Picture NextBand();

 private:
  std::filesystem::path file;
  std::ifstream stream;
  /// Made once, since a page has many bands.
  std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> unpacker;
  std::vector<char> packed;
  int width = 0;
  int height = 0;
  int rowsRead = 0;
};

}  // namespace yard
