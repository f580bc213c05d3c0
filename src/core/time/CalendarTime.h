#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/platform/Clock.h"

namespace yard {

/// A date and time as read off a calendar and a clock, with no time zone attached.
using CalendarTime = std::chrono::local_time<std::chrono::milliseconds>;

/// 1 January of year 1.
inline constexpr CalendarTime kEarliestTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

inline CalendarTime InUtc(UtcTime moment) { return CalendarTime(moment.time_since_epoch()); }
inline CalendarTime InLocalZone(UtcTime moment, const Clock& clock) {
  return InUtc(moment) + clock.LocalOffset(moment);
}

/// Reads exactly the form "Wed, 05 Mar 2025 10:00:00 GMT".
std::optional<UtcTime> ParseHttpDate(std::string_view text);

}  // namespace yard
