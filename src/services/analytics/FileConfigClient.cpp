/*
 * Reads settings from a JSON file and keeps them in three sets: defaults, fetched and active. A
 * fetch fills only the fetched set, Activate copies that over the active one, and AllValues lays
 * the active set over the defaults. Outcomes go through the mailbox, so no callback runs inside
 * the call that asked for it.
 */
#include "services/analytics/FileConfigClient.h"

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "services/Mailbox.h"

namespace yard {
namespace {

constexpr size_t kMaxBytes = size_t{64} << 10;

/// Nothing unless the file is an object of texts, numbers and truth values.
std::optional<RemoteConfigClient::Values> ReadValues(const std::filesystem::path& file) {
  RemoteConfigClient::Values values;
  if (std::error_code error; !std::filesystem::exists(file, error)) return values;

  // With exceptions off, text that does not parse gives a discarded value, which is no object and
  // so fails below.
  const auto json = nlohmann::json::parse(ReadWholeFile(file, kMaxBytes).value_or(""), {}, false);
  if (!json.is_object()) return std::nullopt;
  for (const auto& [key, value] : json.items()) {
    if (value.is_structured()) return std::nullopt;
    // Texts are taken as they are, since dump would put quotes round them; 12 becomes "12" and
    // true becomes "true".
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

FileConfigClient::FileConfigClient(World& world)
    : mailbox(world.Use<Mailbox>()),
      clock(world.Get<Clock>()),
      file(world.Get<DataFolder>().Path() / kFile) {}

void FileConfigClient::SetDefaults(Values values, Done onDone) {
  defaults = std::move(values);
  Complete(std::move(onDone));
}

void FileConfigClient::Fetch(std::chrono::seconds cacheExpiration, Done onDone) {
  // The difference is absolute in case the clock is set back: a fetch stamped 3600 s ahead would
  // otherwise give -3600, which is below any expiry.
  const bool isFresh = info.status == FetchInfo::Status::Success &&
                       std::chrono::abs(clock.UtcNow() - info.fetchTime) < cacheExpiration;
  if (isFresh) return Complete(std::move(onDone));

  info.status = FetchInfo::Status::Pending;
  mailbox.Post([this, onDone = std::move(onDone)] { onDone(ReadFile()); });
}

void FileConfigClient::FetchAndActivate(Done onDone) {
  // An expiry of zero is never fresh, so this reads the file each time.
  Fetch({}, [this, onDone = std::move(onDone)](TaskOutcome outcome) {
    outcome == TaskOutcome::Completed ? Activate(onDone) : onDone(outcome);
  });
}

void FileConfigClient::Activate(Done onDone) {
  active = fetched;
  Complete(std::move(onDone));
}

RemoteConfigClient::Values FileConfigClient::AllValues() const {
  Values values = active;
  // insert leaves keys that are already there, so an active value beats its default.
  values.insert(defaults.begin(), defaults.end());
  return values;
}

TaskOutcome FileConfigClient::ReadFile() {
  std::optional<Values> values = ReadValues(file);
  if (!values) {
    info.status = FetchInfo::Status::Failure;
    info.failureReason = FetchInfo::Reason::Error;
    return TaskOutcome::Faulted;
  }
  // Reached only on success; a failed read leaves the earlier fetched values in place.
  fetched = std::move(*values);
  info = {.status = FetchInfo::Status::Success, .fetchTime = clock.UtcNow()};
  return TaskOutcome::Completed;
}

void FileConfigClient::Complete(Done onDone) {
  mailbox.Post([onDone = std::move(onDone)] { onDone(TaskOutcome::Completed); });
}

}  // namespace yard
