#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"

namespace yard {

/// What a JSON text gave, read so that a value that cannot be held costs only itself.
struct LenientReading {
  /// Values that could not be held as they stand.
  int unreadable = 0;
  /// Where the first of them stood, for the log.
  std::string firstUnreadable;
};

/// Reads `text` into `value`. A string with bytes that are not UTF-8, a lone surrogate, a bad
/// escape or a bare control character keeps the rest of its characters, each bad one read as
/// U+FFFD. Any other value that cannot be held is read as a discarded value (see `is_discarded`):
/// a number beyond a double, a word that is no literal, or a structure more than `mostLevels`
/// deep. A key that cannot be held leaves its member out. Each counts as unreadable. Throws only
/// when the text is not JSON at all: when its structure is broken, or something follows its value.
LenientReading ReadJsonLeniently(std::string_view text, nlohmann::json& value, int mostLevels);

/// One member of a text's object, in the text's order.
struct LenientMember {
  std::string key;
  /// As `ReadJsonLeniently` reads it.
  const nlohmann::json& value;
  /// The value's text as it stands.
  std::string_view text;
  bool isReadable;
};

/// How much of a text read as one object held together.
struct MembersReading {
  /// False when the text holds no object, or its structure breaks: where it is cut, where a byte
  /// stands out of place, or where anything follows the object's end.
  bool isWhole = true;
  /// What broke and where, for the log.
  std::string breakage;
};

/// Reads a text that holds one object, as `ReadJsonLeniently` does, and hands each of its members
/// to `visit` in the text's order, a key given twice as often as it is given. Where the structure
/// breaks, every member read whole before the break has been handed over. A word (a number or a
/// literal) that the text ends in might have gone on, and is not whole. A member whose key
/// `wants` turns down is passed over unread.
///
/// After a break, the reading goes on from the next member whose key `resumesAt` takes and that
/// stands whole as a store writes it: the key, without escapes, between quotes that no backslash
/// escapes, a colon, a string or an integer, and a comma or the object's end. What it reads from
/// there is handed over, unless that stretch ends in a closer that more of an outer structure
/// follows: its members then stood in an object within another value, and the search goes on
/// after it.
MembersReading ReadMembersLeniently(std::string_view text, int mostLevels,
                                    FunctionRef<void(const LenientMember&)> visit,
                                    FunctionRef<bool(std::string_view key)> wants = {},
                                    FunctionRef<bool(std::string_view key)> resumesAt = {});

}  // namespace yard
