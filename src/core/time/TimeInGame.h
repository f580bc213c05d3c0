#pragma once

#include <string>

#include "core/time/CalendarTime.h"
#include "engine/base/Describe.h"

namespace yard {

struct ShortTimeInGame;

/// A calendar time as the profile stores it. The parts need not make a date: year 0 marks a
/// cool-down that never ran, and year 9999 a login that never happened.
struct TimeInGame {
  static constexpr int kLastYear = 9999;

  // Named as in the save.
  int Day = 31;
  int Month = 12;
  int Year = kLastYear;
  int Minutes = 59;
  int Hours = 23;
  int Second = 59;

  TimeInGame() = default;
  explicit TimeInGame(CalendarTime dataTime) { SetTime(dataTime); }
  TimeInGame(int year, int month, int day, int hours, int minutes, int second)
      : Day(day), Month(month), Year(year), Minutes(minutes), Hours(hours), Second(second) {}
  /// All 0 for none.
  explicit TimeInGame(const ShortTimeInGame* time);

  /// In the order of the members, unlike the constructor.
  void SetTime(int day, int month, int year, int minutes, int hours, int second);
  void SetTime(CalendarTime dataTime);

  bool IsValid() const;
  /// The device's local time when the parts make no date.
  CalendarTime DateTime() const;

  /// Seconds from this time to the server time: negative while a cool-down runs. The result always
  /// fits an int, also when the server time has not been read.
  float CountSeconds() const;
  bool IsSameDay(CalendarTime dataTime) const;
  /// From the start of this day to the device's local time.
  float CountDays() const;
  float CountMinutes() const;

  int CompareTo(const TimeInGame& other) const;
  bool operator==(const TimeInGame&) const = default;
  /// "5/3/2024".
  std::string ToString() const;

  // From c1 to c2, in months of 30 days.
  static int64_t GetYear(const TimeInGame& c1, const TimeInGame& c2);
  static int64_t GetMonth(const TimeInGame& c1, const TimeInGame& c2);
  static int64_t GetDay(const TimeInGame& c1, const TimeInGame& c2);
  static int64_t GetHours(const TimeInGame& c1, const TimeInGame& c2);
  static int64_t GetMinutes(const TimeInGame& c1, const TimeInGame& c2);
  static int64_t GetSecond(const TimeInGame& c1, const TimeInGame& c2);
};
BOOST_DESCRIBE_STRUCT(TimeInGame, (), (Day, Month, Year, Minutes, Hours, Second))

/// A TimeInGame under short names.
struct ShortTimeInGame {
  int d = 0;
  int mo = 0;
  int y = 0;
  int mi = 0;
  int h = 0;
  int s = 0;

  /// All 0 for none.
  explicit ShortTimeInGame(const TimeInGame* time);
};

}  // namespace yard
