#pragma once

#include <string>
#include <string_view>

namespace yard {

class Resources;

/// A baked sound or piece of music. It only describes the file, so loading one needs no device.
struct SoundClip {
  std::string name;
  std::string file;
  float seconds = 0;

  /// Reads the header of sounds/<name>.wav. Throws if the file is missing or damaged.
  static SoundClip Load(Resources& resources, std::string_view name);
};

}  // namespace yard
