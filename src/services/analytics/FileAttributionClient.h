#pragma once

#include "services/analytics/AttributionClient.h"
#include "services/analytics/EventFile.h"

namespace yard {

/// Attribution events that stay on this machine.
class FileAttributionClient final : public AttributionClient {
 public:
  static constexpr char kFile[] = "attribution.jsonl";

  explicit FileAttributionClient(World& world) : file(world, kFile) {}

  void Send(std::string_view eventName) override { file.Append(eventName, {}); }

 private:
  EventFile file;
};

}  // namespace yard
