#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace yard {

/// The gallery's pictures as checked in, shrunk, one "<name>.png" each in a folder.
class References {
 public:
  /// They are taken in English at this size, with this seed.
  static constexpr uint64_t kSeed = 1;

  explicit References(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Why the picture, shrunk, is not its reference, or none when it is but for noise. A failure
  /// writes the shrunk picture, the reference and their difference side by side into `failures`,
  /// and names that file; a pass removes any such file left there before.
  std::optional<std::string> Check(std::string_view name, const Picture& picture,
                                   const std::filesystem::path& failures) const;

  /// Makes the picture, shrunk, its reference, unless the one there is the same but for noise.
  /// Says whether it wrote.
  bool Record(std::string_view name, const Picture& picture) const;

  std::filesystem::path File(std::string_view name) const;

 private:
  std::filesystem::path folder;
};

}  // namespace yard
