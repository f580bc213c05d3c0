#pragma once

#include <filesystem>

#include "services/analytics/RemoteConfigClient.h"

namespace yard {

class Mailbox;
class World;

/// Fetches from a JSON object in the data folder. No file is a success with no values; one that
/// cannot be read is a failure.
class FileConfigClient final : public RemoteConfigClient {
 public:
  static constexpr char kFile[] = "remote-config.json";

  explicit FileConfigClient(World& world);

  void SetDefaults(Values values, Done onDone) override;
  void Fetch(std::chrono::seconds cacheExpiration, Done onDone) override;
  void FetchAndActivate(Done onDone) override;
  void Activate(Done onDone) override;
  FetchInfo LastFetch() const override { return info; }
  Values AllValues() const override;

 private:
  TaskOutcome ReadFile();
  void Complete(Done onDone);

  Mailbox& mailbox;
  const Clock& clock;
  std::filesystem::path file;
  FetchInfo info;
  Values defaults;
  Values fetched;
  Values active;
};

}  // namespace yard
