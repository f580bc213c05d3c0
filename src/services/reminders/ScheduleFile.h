#pragma once

#include <filesystem>
#include <vector>

#include "services/reminders/NotificationClient.h"

namespace yard {

/// A missing or damaged file is an empty schedule.
std::vector<LocalNotification> ReadSchedule(const std::filesystem::path& file);
/// A failure is only warned of: the schedule still holds for this run.
void WriteSchedule(const std::filesystem::path& file,
                   const std::vector<LocalNotification>& schedule);

}  // namespace yard
