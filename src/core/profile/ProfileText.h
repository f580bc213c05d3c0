#pragma once

#include <string>
#include <string_view>

#include "core/profile/UserData.h"

namespace yard {

/// The longest text that `ReadProfile` takes. A profile with everything in it takes about 15 kB.
inline constexpr size_t kMostProfileBytes = size_t{1} << 20;

/// The profile as compact JSON. The clock stands in for a time whose parts make no date.
std::string WriteProfile(const UserData& profile, const Clock& clock);

/// The profile's text, and how long it could be.
struct MeasuredProfile {
  /// As `WriteProfile` makes it.
  std::string text;
  /// The length of the longest text that `WriteProfile` could make of the profile within the
  /// clock's second: a time that stands for now is written with a fraction, or without one when it
  /// is zero. A profile is saved, and a saved one taken, only while this is at most
  /// `kMostProfileBytes`.
  size_t longestLength;
};

/// The profile as `WriteProfile` writes it, measured in the same pass.
MeasuredProfile WriteMeasuredProfile(const UserData& profile, const Clock& clock);

/// What a saved text gave.
struct ProfileReading {
  UserData profile;
  /// Values that the profile could not hold. Each cost itself alone: a member kept its default,
  /// and an entry of a list was left out.
  int lostValues = 0;
  /// Where the first of them stood, for the log.
  std::string firstLoss;
};

/// Members that the text lacks keep their defaults, and unknown ones are ignored. A null list is
/// empty, a null record in a list is left out, and a null time is one never set. A value that
/// cannot be held, or does not fit its member, is lost alone. Throws only when the text as a whole
/// cannot be read: when it is not JSON, is longer than `kMostProfileBytes`, or holds no record.
ProfileReading ReadProfileLeniently(std::string_view text);

/// The same, but a text that loses any value is damaged, and throws.
UserData ReadProfile(std::string_view text);

}  // namespace yard
