/*
 * Converts between stored calendar parts and CalendarTime, and measures how far apart two times
 * lie. The parts may form no date, so DateTime tests them with IsValid and falls back on the
 * device's local time; CompareTo and the counts inherit that. CountSeconds measures against the
 * server time, CountDays and CountMinutes against the device's clock. The static differences do
 * without the calendar: each builds on the next larger unit, from years down to seconds.
 */
#include "core/time/TimeInGame.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/time/TimeManager.h"

namespace yard {
namespace {

namespace chrono = std::chrono;

/// In seconds. Leaves room for a cool-down below the largest int.
constexpr float kLongestCount = 2e9f;

chrono::year_month_day DateOf(const TimeInGame& time) {
  return chrono::year(time.Year) / time.Month / time.Day;
}

CalendarTime LocalNow() {
  const Clock& clock = World::Current().Get<Clock>();
  return InLocalZone(clock.UtcNow(), clock);
}

template <class Unit>
float CountSinceMidnight(const TimeInGame& time) {
  // From 5 March to noon on 6 March is 1.5 days or 2160 minutes. A day still ahead gives a
  // negative count.
  const TimeInGame midnight(time.Year, time.Month, time.Day, 0, 0, 0);
  return chrono::duration<float, typename Unit::period>(LocalNow() - midnight.DateTime()).count();
}

}  // namespace

// Starts from zeros, since the members' own defaults are the last second of year 9999.
TimeInGame::TimeInGame(const ShortTimeInGame* time) : TimeInGame(0, 0, 0, 0, 0, 0) {
  if (time) SetTime(time->d, time->mo, time->y, time->mi, time->h, time->s);
}

ShortTimeInGame::ShortTimeInGame(const TimeInGame* time) {
  if (!time) return;
  d = time->Day;
  mo = time->Month;
  y = time->Year;
  mi = time->Minutes;
  h = time->Hours;
  s = time->Second;
}

void TimeInGame::SetTime(int day, int month, int year, int minutes, int hours, int second) {
  *this = TimeInGame(year, month, day, hours, minutes, second);
}

void TimeInGame::SetTime(CalendarTime dataTime) {
  // Rounding down keeps the time of day positive before 1970. Milliseconds are dropped, so
  // DateTime() can return up to 999 ms less than was set.
  const auto midnight = chrono::floor<chrono::days>(dataTime);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(dataTime - midnight);
  Day = static_cast<int>(static_cast<unsigned>(date.day()));
  Month = static_cast<int>(static_cast<unsigned>(date.month()));
  Year = static_cast<int>(date.year());
  Minutes = static_cast<int>(time.minutes().count());
  Hours = static_cast<int>(time.hours().count());
  Second = static_cast<int>(time.seconds().count());
}

// The ranges come first, so DateOf gets no number that could wrap; its ok() then rejects what they
// let through, such as 30 February.
bool TimeInGame::IsValid() const {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The calendar's own types wrap a large number round to a valid one.
  return within(Year, 1, kLastYear) && within(Month, 1, 12) && within(Day, 1, 31) &&
         within(Hours, 0, 23) && within(Minutes, 0, 59) && within(Second, 0, 59) &&
         DateOf(*this).ok();
}

CalendarTime TimeInGame::DateTime() const {
  if (!IsValid()) return LocalNow();
  return chrono::local_days(DateOf(*this)) + chrono::hours(Hours) + chrono::minutes(Minutes) +
         chrono::seconds(Second);
}

float TimeInGame::CountSeconds() const {
  const CalendarTime serverTime = GameManager::Instance().timeManager->currentTime;
  const double seconds = chrono::duration<double>(serverTime - DateTime()).count();
  // While the server time is unread it stands at year 1, about -6.4e10 seconds from a date in this
  // century; that becomes -2e9, which an int can hold.
  return std::clamp(static_cast<float>(seconds), -kLongestCount, kLongestCount);
}

bool TimeInGame::IsSameDay(CalendarTime dataTime) const {
  const TimeInGame other(dataTime);
  return Day == other.Day && Month == other.Month && Year == other.Year;
}

float TimeInGame::CountDays() const { return CountSinceMidnight<chrono::days>(*this); }
float TimeInGame::CountMinutes() const { return CountSinceMidnight<chrono::minutes>(*this); }

int TimeInGame::CompareTo(const TimeInGame& other) const {
  const CalendarTime ours = DateTime();
  const CalendarTime theirs = other.DateTime();
  if (ours == theirs) return 0;
  return ours < theirs ? -1 : 1;
}

std::string TimeInGame::ToString() const { return fmt::format("{}/{}/{}", Day, Month, Year); }

// Widened before subtracting: the years may be any ints, and the seconds built on them still fit
// 64 bits.
int64_t TimeInGame::GetYear(const TimeInGame& c1, const TimeInGame& c2) {
  return int64_t{c2.Year} - c1.Year;
}

int64_t TimeInGame::GetMonth(const TimeInGame& c1, const TimeInGame& c2) {
  return c2.Month + 12 * GetYear(c1, c2) - c1.Month;
}

// 28 February to 1 March 2024 gives 1 + 30 * 1 - 28 = 3 days, though the calendar has 2.
int64_t TimeInGame::GetDay(const TimeInGame& c1, const TimeInGame& c2) {
  return c2.Day + 30 * GetMonth(c1, c2) - c1.Day;
}

int64_t TimeInGame::GetHours(const TimeInGame& c1, const TimeInGame& c2) {
  return c2.Hours + 24 * GetDay(c1, c2) - c1.Hours;
}

int64_t TimeInGame::GetMinutes(const TimeInGame& c1, const TimeInGame& c2) {
  return c2.Minutes + 60 * GetHours(c1, c2) - c1.Minutes;
}

int64_t TimeInGame::GetSecond(const TimeInGame& c1, const TimeInGame& c2) {
  return c2.Second + 60 * GetMinutes(c1, c2) - c1.Second;
}

}  // namespace yard
