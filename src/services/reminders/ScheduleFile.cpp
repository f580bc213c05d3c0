/*
 * Converts the reminder list to and from a JSON array. ReadSchedule and WriteSchedule catch every
 * standard exception from the steps beneath them and log it, so the helpers are free to throw on
 * bad data. FromJson and ToJson must agree on their keys.
 */
#include "services/reminders/ScheduleFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace yard {
namespace {

using nlohmann::json;

constexpr size_t kMaxBytes = size_t{64} << 10;
/// Far beyond any real time, and far from overflowing.
constexpr double kMaxSeconds = 1e12;

// The number is checked as a double before the cast, because casting one too large for int64_t is
// undefined. Fractions are cut off: 90.7 becomes 90.
std::chrono::seconds ReadSeconds(const json& value) {
  const auto seconds = value.get<double>();
  if (seconds < 0 || seconds > kMaxSeconds) throw std::out_of_range("a time is out of range");
  return std::chrono::seconds(static_cast<int64_t>(seconds));
}

// A missing key or a value of the wrong type throws, while keys not named here are ignored.
LocalNotification FromJson(const json& entry) {
  return {.channelId = entry.at("channelId"),
          .title = entry.at("title"),
          .text = entry.at("text"),
          .smallIcon = entry.at("smallIcon"),
          .largeIcon = entry.at("largeIcon"),
          .cancelsWhenTapped = entry.at("cancelsWhenTapped"),
          .showsTime = entry.at("showsTime"),
          .fireTime = std::chrono::local_seconds(ReadSeconds(entry.at("fireTime"))),
          .repeatInterval = ReadSeconds(entry.at("repeatInterval"))};
}

// Both times are written as whole seconds, the fire time counted from the epoch of local time,
// which is how FromJson takes them back.
json ToJson(const LocalNotification& entry) {
  return {{"channelId", entry.channelId},
          {"title", entry.title},
          {"text", entry.text},
          {"smallIcon", entry.smallIcon},
          {"largeIcon", entry.largeIcon},
          {"cancelsWhenTapped", entry.cancelsWhenTapped},
          {"showsTime", entry.showsTime},
          {"fireTime", entry.fireTime.time_since_epoch().count()},
          {"repeatInterval", entry.repeatInterval.count()}};
}

}  // namespace

// One bad entry costs the whole list: if the third of three fails, the two already read are
// dropped as well.
std::vector<LocalNotification> ReadSchedule(const std::filesystem::path& file) try {
  std::vector<LocalNotification> schedule;
  for (const json& entry : json::parse(ReadWholeFile(file, kMaxBytes).value_or("[]"))) {
    schedule.push_back(FromJson(entry));
  }
  return schedule;
} catch (const std::exception& error) {
  LogWarning("Cannot read the reminders in {}: {}", file.string(), error.what());
  return {};
}

void WriteSchedule(const std::filesystem::path& file,
                   const std::vector<LocalNotification>& schedule) try {
  // Begun as an array so that an empty schedule is written as [] and not as null.
  json entries = json::array();
  for (const LocalNotification& entry : schedule) entries.push_back(ToJson(entry));
  // dump throws on text that is not UTF-8, and then ReplaceFile is not reached.
  ReplaceFile(file, entries.dump(2));
} catch (const std::exception& error) {
  LogWarning("Cannot keep the reminders in {}: {}", file.string(), error.what());
}

}  // namespace yard
