#pragma once

namespace yard {

/// A countdown in hours, minutes and seconds.
struct TimeCoolDown {
  int minute;
  int second;
  int hours;

  TimeCoolDown(int hour, int min, int sec) : minute(min), second(sec), hours(hour) {}

  /// Counts one second down. A whole minute is never shown: 0:01:01 is followed by 0:00:59.
  void CoolDownSec() {
    if (--second > 0) return;
    second = 59;
    if (--minute >= 0) return;
    minute = 59;
    --hours;
  }

  bool isFinishCount() const { return hours < 0 || minute < 0 || second < 0; }
  int GetSecondTime() const { return hours * 3600 + minute * 60 + second; }
};

}  // namespace yard
