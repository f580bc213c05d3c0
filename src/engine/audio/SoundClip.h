#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yard {

/// A baked sound or piece of music. It only describes the file, so loading one needs no device.
struct SoundClip {
  std::string name;
  std::filesystem::path file;
  float seconds = 0;

  /// Reads the header of sounds/<name>.wav. Throws if the file is missing or damaged.
  static SoundClip Read(const std::filesystem::path& content, std::string_view name);
};

}  // namespace yard
