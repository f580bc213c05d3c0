#include "engine/audio/SoundClip.h"

#include <fstream>
#include <stdexcept>

#include "engine/audio/WaveHeader.h"

namespace yard {

SoundClip SoundClip::Read(const std::filesystem::path& content, std::string_view name) {
  const std::filesystem::path file = content / "sounds" / (std::string(name) + ".wav");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("Missing sound " + file.string());

  WaveHeader header;
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!stream || header.channels == 0 ||
      header != WaveHeader::For(header.channels, header.dataBytes) ||
      std::filesystem::file_size(file) != sizeof header + header.dataBytes) {
    throw std::runtime_error("Damaged sound " + file.string());
  }
  return {std::string(name), file,
          static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond)};
}

}  // namespace yard
