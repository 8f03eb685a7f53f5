/*
 * Collects notifications by id while the game runs and hands them to the platform when it is
 * paused. The end of the first loading triggers Initialize, which sets the platform pointer that
 * the other operations test. A pause adds the current reminders to the queue, spaces everything
 * out and schedules it; a resume cancels what was scheduled and empties the queue.
 */
#include "services/domain/notifications/game_notifications_manager.h"

#include "engine/time/clocks.h"
#include "foundation/signals.h"
#include "kernel/domain/state/player.h"

namespace Game::Scripts::LocalNotification {

using Platform::Notification;

namespace {

constexpr auto DEFAULT_CHANNEL = "default_channel";
constexpr auto SMALL_ICON = "icon_0";
constexpr auto LARGE_ICON = "icon_1";
constexpr int PopupImportance = 4;
constexpr int PublicOnLockScreen = 1;
constexpr std::chrono::minutes MinimumNotificationTime{5};
constexpr std::chrono::hours BetweenNotificationTime{6};

Notification CreateNotification(int id, NotificationText text, int64_t delayInSeconds) {
  // The delay becomes a fixed point in time here, which SpreadOut can compare and move.
  return {.Id = id,
          .Channel = DEFAULT_CHANNEL,
          .Title = std::move(text.Title),
          .Body = std::move(text.Body),
          .Group = DEFAULT_CHANNEL,
          .SmallIcon = SMALL_ICON,
          .LargeIcon = LARGE_ICON,
          .ShouldAutoCancel = true,
          .DeliveryTime = WallClock::Now() + std::chrono::seconds(delayInSeconds)};
}

// Puts each off until it is far enough from now, or from the one before.
void SpreadOut(std::vector<Notification>& notifications) {
  // Each delivery time is compared with the one before it, so they must be in order; a stable sort
  // keeps the queue's order for equal times.
  std::ranges::stable_sort(notifications, {}, &Notification::DeliveryTime);
  DateTime earliest = WallClock::Now() + MinimumNotificationTime;
  for (Notification& notification : notifications) {
    // Delays of 1 minute, 2 hours and 20 hours become 5 minutes, 6 hours 5 minutes and 20 hours:
    // the last is already beyond the 12 hours 5 minutes required.
    notification.DeliveryTime = std::max(notification.DeliveryTime, earliest);
    earliest = notification.DeliveryTime + BetweenNotificationTime;
  }
}

}  // namespace

GameNotificationsManager::GameNotificationsManager() {
  // Both handlers capture this, so the manager must live as long as its subscriptions.
  VodeMessenger::Subscribe(Signals::LoadingStatusFirstTime, [this](bool isFinished) {
    if (isFinished) Initialize();
  });
  VodeMessenger::Subscribe(Signals::ApplicationPause,
                           [this](bool isPause) { isPause ? OnBackgrounding() : CancelAllNotifications(); });
}

void GameNotificationsManager::Initialize() {
  // A repeated call does nothing, so the channel is registered once.
  if (_platform) return;
  _platform = &Singleton::Of<Platform::Notifications>();
  _platform->RegisterChannel({.Id = DEFAULT_CHANNEL,
                              .Name = "Hearth Journal: Road Back",
                              .Description = "Generic notifications",
                              .Importance = PopupImportance,
                              .ShowsBadge = true,
                              .Vibrates = true,
                              .LockScreenVisibility = PublicOnLockScreen});
  // Clears what an earlier run left scheduled. It needs the pointer set above, or the platform
  // would not be asked.
  CancelAllNotifications();
}

Task<> GameNotificationsManager::RequestNotificationPermission() {
  if (_platform) co_await _platform->RequestPermission();
}

void GameNotificationsManager::ScheduleNotification(Notification notification) {
  // An id already waiting is overwritten, so at most one notification for each id is queued.
  if (_platform && Player::Setting().IsNotification) _pendingNotifications[notification.Id] = notification;
}

void GameNotificationsManager::CheatScheduleNotification(int id, int addSecond) {
  // The test notification is spread out like the rest: with 10 seconds it still comes no sooner
  // than 5 minutes after the pause.
  ScheduleNotification(
      CreateNotification(id, {fmt::format("Test notification id {}", id), "Test notification"}, addSecond));
}

void GameNotificationsManager::CancelNotification(int id) {
  // An id may be scheduled with the platform, waiting in the queue, or both, so both are cleared.
  if (_platform) _platform->Cancel(id);
  _pendingNotifications.erase(id);
}

void GameNotificationsManager::CancelAllNotifications() {
  if (_platform) _platform->CancelAll();
  _pendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
  if (_platform) _platform->Dismiss(id);
}

void GameNotificationsManager::DismissAllNotifications() {
  if (_platform) _platform->DismissAll();
}

std::optional<Notification> GameNotificationsManager::GetLastNotification() const {
  return _platform ? _platform->LastOpened() : std::nullopt;
}

void GameNotificationsManager::OnBackgrounding() {
  // The player must be loaded before the settings are read, hence the order of the tests.
  if (!_platform || !Player::IsLoaded() || !Player::Setting().IsNotification) return;
  for (const Reminder& reminder : AllReminders()) Queue(reminder);
  // The exchange empties the queue as it is read, so the next pause does not schedule these again.
  std::vector<Notification> notifications = std::exchange(_pendingNotifications, {}).Values();
  SpreadOut(notifications);
  for (const Notification& notification : notifications) _platform->Schedule(notification);
}

void GameNotificationsManager::Queue(const Reminder& reminder) {
  const std::optional<int64_t> delay = reminder.GetDelay();
  if (!delay) return;
  NotificationText text = TextOf(reminder.Type);
  // Title and body are replaced together, so a translated body without a title is not mixed with
  // the fallback title. The default TextOf returns neither, which leads here.
  if (text.Title.empty()) text = {reminder.FallbackTitle, reminder.FallbackBody};
  ScheduleNotification(CreateNotification(reminder.Type, std::move(text), *delay));
}

}  // namespace Game::Scripts::LocalNotification
