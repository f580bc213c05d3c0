#include "core/time/CalendarTime.h"

#include <fmt/chrono.h>

#include <ctime>
#include <iomanip>
#include <sstream>

namespace yard {

std::optional<UtcTime> ParseHttpDate(std::string_view text) {
  // The reader lets a wrong weekday or a 30 February pass, so the text counts only if writing
  // what was read gives it back.
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  std::tm parts{};
  stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S GMT");
  if (!stream) return std::nullopt;
  const std::time_t seconds = timegm(&parts);
  if (fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", parts) != text) return std::nullopt;
  return UtcTime(std::chrono::seconds(seconds));
}

}  // namespace yard
