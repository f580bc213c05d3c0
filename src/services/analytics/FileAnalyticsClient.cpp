/*
 * Appends events as they are sent, and answers the storage check through the mailbox.
 */
#include "services/analytics/FileAnalyticsClient.h"

#include "engine/scene/World.h"
#include "services/Mailbox.h"

namespace yard {

FileAnalyticsClient::FileAnalyticsClient(World& world)
    : mailbox(world.Use<Mailbox>()), file(world, kFile) {}

void FileAnalyticsClient::CheckDependencies(std::function<void(AnalyticsStatus)> onChecked) {
  // The folder is made when the task runs, not in this call. The task holds this client, which
  // must still exist then.
  mailbox.Post([this, onChecked = std::move(onChecked)] {
    onChecked(file.EnsureFolder() ? AnalyticsStatus::Available : AnalyticsStatus::NoStorage);
  });
}

void FileAnalyticsClient::Send(std::string_view eventName, const EventParameters& parameters) {
  if (isCollecting) file.Append(eventName, parameters);
}

}  // namespace yard
