// The device's reminder service, which shows a notification at a set time while the game is away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/task/task.h"
#include "engine/time/date_time.h"

namespace Hearth::Platform {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 0;
  bool CanBypassDoNotDisturb = false;
  bool ShowsBadge = false;
  bool ShowsLights = false;
  bool Vibrates = false;
  int LockScreenVisibility = 0;
  std::vector<int> VibrationPattern;
};

struct Notification {
  int Id = 0;
  std::string Channel;
  std::string Title;
  std::string Body;
  std::string Data;
  std::string Group;
  std::string SmallIcon;
  std::string LargeIcon;
  int BadgeNumber = 0;
  bool ShouldAutoCancel = false;
  Engine::DateTime DeliveryTime;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual Engine::Task<bool> RequestPermission() = 0;

  // Replaces a scheduled notification of the same id. A channel that was not registered is a ServiceError.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;

  // Removes notifications whose time has come from the display.
  virtual void Dismiss(int id) = 0;
  virtual void DismissAll() = 0;
  // The notification that opened the game, if one did.
  virtual std::optional<Notification> LastOpened() const = 0;

  Engine::Listeners<const Notification&> Received;
};

}  // namespace Hearth::Platform
