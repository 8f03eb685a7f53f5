// Schedules the reminders when the game goes to the background, and cancels them when it returns. Both happen within
// the signal, since no frame runs while the game is paused. Nothing is done before the first loading has finished.
#pragma once

#include <functional>

#include "platform/notifications.h"
#include "services/domain/notifications/reminders.h"

namespace Game::Scripts::LocalNotification {

class GameNotificationsManager {
 public:
  GameNotificationsManager();

  void Initialize();
  Task<> RequestNotificationPermission();

  // Queues it for the next move to the background, unless the player has switched notifications off.
  void ScheduleNotification(Platform::Notification notification);
  void CheatScheduleNotification(int id, int addSecond);
  void CancelNotification(int id);
  void CancelAllNotifications();

  void DismissNotification(int id);
  void DismissAllNotifications();
  std::optional<Platform::Notification> GetLastNotification() const;

  // A kind's texts in the player's language. The shell sets it.
  std::function<NotificationText(int type)> TextOf = [](int) { return NotificationText(); };

 private:
  void OnBackgrounding();
  void Queue(const Reminder& reminder);

  // Null until Initialize.
  Platform::Notifications* _platform = nullptr;
  OrderedMap<int, Platform::Notification> _pendingNotifications;
};

}  // namespace Game::Scripts::LocalNotification
