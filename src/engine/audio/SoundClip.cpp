/*
 * Describes a baked sound by its header alone, after checking that header and the file's size
 * against each other.
 */
#include "engine/audio/SoundClip.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/WaveHeader.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace yard {

SoundClip SoundClip::Load(Resources& resources, std::string_view name) {
  const std::string file = resources.FullPath(fmt::format("sounds/{}.wav", name));
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError("{}: the sound is missing", file);

  WaveHeader header;
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  // Zero channels would also mean zero bytes per second, by which the length below is divided.
  if (!stream || header.channels == 0 ||
      header != WaveHeader::For(header.channels, header.dataBytes) ||
      std::filesystem::file_size(file) != sizeof header + header.dataBytes) {
    throw ContentError("{}: the sound is damaged", file);
  }
  // In mono a second takes 88200 bytes, so 176400 bytes last 2 seconds.
  return {std::string(name), file,
          static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond)};
}

}  // namespace yard
