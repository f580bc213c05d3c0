/*
 * Stores a picture as a small header and bands of whole rows, each packed by zstd on its own
 * behind its packed length, so that a reader can hold one band at a time. The file does not say
 * how high a band is: WritePage and PageReader both work it out from the width, and must go on
 * doing so alike. Numbers are written in the machine's own byte order.
 */
#include "engine/render/PageFile.h"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace yard {
namespace {

constexpr int kPixelsPerBand = 1 << 14;

struct Header {
  uint16_t width = 0;
  uint16_t height = 0;
};

// At least one row, however wide the page: a width of 1000 gives 1 + 16 = 17 rows, one of 20000
// gives 1.
int RowsPerBand(int width) { return 1 + kPixelsPerBand / std::max(width, 1); }

template <class T>
void Put(std::ostream& stream, const T& value) {
  stream.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Take(std::istream& stream) {
  T value{};
  stream.read(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

}  // namespace

void WritePage(const std::filesystem::path& file, const Picture& page) {
  std::ofstream stream(file, std::ios::binary);
  Put(stream, Header{static_cast<uint16_t>(page.Width()), static_cast<uint16_t>(page.Height())});

  const size_t bandSize = static_cast<size_t>(RowsPerBand(page.Width())) * page.Width();
  for (auto rest = page.Pixels(); !rest.empty();) {
    const auto band = rest.first(std::min(bandSize, rest.size()));
    rest = rest.subspan(band.size());
    std::vector<char> packed(ZSTD_compressBound(band.size_bytes()));
    const size_t size = ZSTD_compress(packed.data(), packed.size(), band.data(), band.size_bytes(),
                                      ZSTD_CLEVEL_DEFAULT);
    if (ZSTD_isError(size)) throw std::runtime_error("cannot pack " + file.string());
    Put(stream, static_cast<uint32_t>(size));
    stream.write(packed.data(), static_cast<std::streamsize>(size));
  }
  // A stream that has failed stays failed, so this also reports a write that went wrong further
  // up.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

PageReader::PageReader(const std::filesystem::path& file)
    : file(file), stream(file, std::ios::binary), unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx) {
  const auto header = Take<Header>(stream);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  width = header.width;
  height = header.height;
}

Picture PageReader::NextBand() {
  Picture band(width, std::min(RowsPerBand(width), height - rowsRead));
  rowsRead += band.Height();
  const size_t size = band.Pixels().size_bytes();

  // The bound keeps a damaged length from asking for more memory than a packed band of this size
  // can need.
  packed.resize(std::min<size_t>(Take<uint32_t>(stream), ZSTD_compressBound(size)));
  if (!stream.read(packed.data(), static_cast<std::streamsize>(packed.size())) ||
      ZSTD_decompressDCtx(unpacker.get(), band.Pixels().data(), size, packed.data(),
                          packed.size()) != size) {
    throw std::runtime_error(file.string() + " is damaged");
  }
  return band;
}

}  // namespace yard
