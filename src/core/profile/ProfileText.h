#pragma once

#include <string>
#include <string_view>

#include "core/profile/UserData.h"

namespace yard {

/// The longest text that `ReadProfile` takes. A profile with everything in it takes about 15 kB.
inline constexpr size_t kMostProfileBytes = size_t{1} << 20;

/// The profile as compact JSON. The clock stands in for a time whose parts make no date.
std::string WriteProfile(const UserData& profile, const Clock& clock);

/// Members that the text lacks keep their defaults, and unknown ones are ignored. A null list is
/// empty, a null record in a list is left out, and a null time is one never set. Throws on a
/// damaged text: one that is not JSON, is huge or deeply nested, or has a value that does not fit
/// its member.
UserData ReadProfile(std::string_view text);

}  // namespace yard
