#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/Clock.h"

namespace yard {

/// How a request ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };

/// How the last fetch went.
struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class Reason { Invalid, Throttled, Error };

  Status status = Status::Pending;
  Reason failureReason = Reason::Invalid;
  UtcTime fetchTime{};
  UtcTime throttleEnd{};
};

/// Settings that can change without a new build. Fetched values count once they are activated.
/// Every answer arrives between frames.
class RemoteConfigClient {
 public:
  using Values = std::map<std::string, std::string>;
  using Done = std::function<void(TaskOutcome)>;

  virtual ~RemoteConfigClient() = default;

  virtual void SetDefaults(Values values, Done onDone) = 0;
  /// Values younger than `cacheExpiration` are not fetched again.
  virtual void Fetch(std::chrono::seconds cacheExpiration, Done onDone) = 0;
  virtual void FetchAndActivate(Done onDone) = 0;
  virtual void Activate(Done onDone) = 0;

  virtual FetchInfo LastFetch() const = 0;
  /// The activated values, and the defaults for the rest.
  virtual Values AllValues() const = 0;
};

}  // namespace yard
