#pragma once

#include <filesystem>

#include "services/analytics/AnalyticsClient.h"

namespace yard {

class Clock;
class World;

/// A file of events in the data folder, one JSON object a line. When it is full it becomes
/// "<name>.old", replacing the one before, and a new file is begun. It is never written through
/// a link, and is made readable by the player alone.
class EventFile {
 public:
  static constexpr size_t kMaxBytes = size_t{256} << 10;

  EventFile(World& world, std::string_view name);

  /// Makes the file's folder if it has gone. False when there can be none.
  bool EnsureFolder() const;
  /// An event that cannot be written is lost, with one warning in a run.
  void Append(std::string_view eventName, const EventParameters& parameters);

 private:
  const Clock& clock;
  std::filesystem::path file;
  bool hasWarned = false;
};

}  // namespace yard
