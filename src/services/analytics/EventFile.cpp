/*
 * Turns each event into a line of JSON and adds it to a file in the data folder. Append takes the
 * time from the shared clock and has Line build the text. It makes a new AppendFile for each
 * event, so only the path and the warning flag last between calls.
 */
#include "services/analytics/EventFile.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/AppendFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/World.h"

namespace yard {
namespace {

std::string Line(UtcTime time, std::string_view eventName, const EventParameters& parameters) {
  const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(time));
  nlohmann::ordered_json line{{"time", fmt::format("{:%FT%TZ}", utc)}, {"event", eventName}};
  for (const EventParameter& parameter : parameters) {
    // An event without parameters has no "parameters" key at all. Numbers stay numbers, and the
    // later of two equal names wins.
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; },
               parameter.value);
  }
  // Without the replacing handler, dump would throw on text that is not UTF-8.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

EventFile::EventFile(World& world, std::string_view name)
    : clock(world.Get<Clock>()), file(world.Get<DataFolder>().Path() / name) {}

bool EventFile::EnsureFolder() const {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return !error;
}

void EventFile::Append(std::string_view eventName, const EventParameters& parameters) {
  const std::string line = Line(clock.UtcNow(), eventName, parameters);
  const std::error_code error = AppendFile(file, {kMaxBytes, file.string() + ".old"}).Append(line);
  // The flag is set only once there is an error.
  if (error && !std::exchange(hasWarned, true)) {
    LogWarning("Cannot write events to {}: {}", file.string(), error.message());
  }
}

}  // namespace yard
