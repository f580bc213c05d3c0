#include "engine/platform/Clock.h"

#include <ctime>

namespace yard {

namespace chrono = std::chrono;

UtcTime SystemClock::UtcNow() const {
  return chrono::floor<UtcTime::duration>(chrono::system_clock::now());
}

chrono::seconds SystemClock::LocalOffset(UtcTime at) const {
  const std::time_t moment = chrono::floor<chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  tzset();  // The zone can change while the game runs.
  return chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace yard
