#pragma once

#include <string>
#include <vector>

#include "core/SingletonMonoDontDestroy.h"
#include "engine/base/Random.h"

namespace yard {

/// The words of a reminder, shown as they are in every language.
struct MessageNotification {
  std::string title;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(MessageNotification, (), (title, message))

/// Schedules the two daily reminders that invite the player back.
class NotificationManager : public SingletonMonoDontDestroy<NotificationManager> {
 public:
  std::vector<MessageNotification> messageNotifications;
  YARD_FIELDS(NotificationManager, Component, messageNotifications)

  /// The one drawn last.
  MessageNotification messageNotification;

  /// Schedules the next noon and the next evening, each with a message of its own.
  void SendNotification();
  void CancelAllNotifications() const;
  /// The list must not be empty.
  const MessageNotification& GetRandomNotification();

  void CheckContent() const override;

 private:
  void OnCreate() override;

  /// Not the world's stream, so that minimising the window changes nothing in a fight.
  Random random{0};
};

}  // namespace yard
