#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace yard {

/// What a JSON text gave, read so that one value costs only itself.
struct LenientReading {
  /// Values that could not be held, each read as a discarded value.
  int unreadable = 0;
  /// Where the first of them stood, for the log.
  std::string firstUnreadable;
};

/// Reads `text` into `value`. A value that cannot be held is read as a discarded value (see
/// `is_discarded`): a number beyond a double, a string with a bad escape, a lone surrogate or
/// bytes that are not UTF-8, a literal that is none, or a structure more than `mostLevels` deep.
/// A key that cannot be held leaves its member out. Throws only when the text is not JSON at all:
/// when its structure is broken, or something follows its one value.
LenientReading ReadJsonLeniently(std::string_view text, nlohmann::json& value, int mostLevels);

}  // namespace yard
