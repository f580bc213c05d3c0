#pragma once

#include <chrono>

namespace yard {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's calendar clock and time zone.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual UtcTime UtcNow() const = 0;
  /// Local time minus UTC at that moment, summer time included.
  virtual std::chrono::seconds LocalOffset(UtcTime at) const = 0;
};

/// The operating system's clock and time zone.
class SystemClock final : public Clock {
 public:
  UtcTime UtcNow() const override;
  std::chrono::seconds LocalOffset(UtcTime at) const override;
};

}  // namespace yard
