/*
 * Declares the analytics client that pairs an event file with a switch for collecting and a
 * mailbox for its answers.
 */
#pragma once

#include "services/analytics/EventFile.h"

namespace yard {

class Mailbox;

/// Analytics that stay on this machine.
class FileAnalyticsClient final : public AnalyticsClient {
 public:
  static constexpr char kFile[] = "analytics.jsonl";

  explicit FileAnalyticsClient(World& world);

  void CheckDependencies(std::function<void(AnalyticsStatus)> onChecked) override;
  // What is sent while this is off is dropped, not kept for later.
  void SetCollecting(bool collecting) override { isCollecting = collecting; }
  void Send(std::string_view eventName, const EventParameters& parameters) override;

 private:
  Mailbox& mailbox;
  EventFile file;
  bool isCollecting = true;
};

}  // namespace yard
