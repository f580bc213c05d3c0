#include "engine/render/PageFile.h"

#include <zstd.h>

#include <fstream>
#include <stdexcept>

namespace yard {
namespace {

struct Header {
  uint16_t width = 0;
  uint16_t height = 0;
};

}  // namespace

void WritePage(const std::filesystem::path& file, const Picture& page) {
  const Header header{static_cast<uint16_t>(page.Width()), static_cast<uint16_t>(page.Height())};
  const auto pixels = page.Pixels();
  std::vector<char> packed(ZSTD_compressBound(pixels.size_bytes()));
  const size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(),
                                    pixels.size_bytes(), ZSTD_CLEVEL_DEFAULT);
  if (ZSTD_isError(size)) throw std::runtime_error("cannot pack " + file.string());

  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&header), sizeof header);
  stream.write(packed.data(), static_cast<std::streamsize>(size));
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

Picture ReadPage(const std::filesystem::path& file) {
  Header header;
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) {
    throw std::runtime_error("cannot read " + file.string());
  }
  std::vector<char> packed(std::filesystem::file_size(file) - sizeof header);
  stream.read(packed.data(), static_cast<std::streamsize>(packed.size()));

  const size_t size = sizeof(uint32_t) * header.width * header.height;
  if (ZSTD_getFrameContentSize(packed.data(), packed.size()) == size) {
    Picture page(header.width, header.height);
    if (ZSTD_decompress(page.Pixels().data(), size, packed.data(), packed.size()) == size) {
      return page;
    }
  }
  throw std::runtime_error(file.string() + " is damaged");
}

}  // namespace yard
