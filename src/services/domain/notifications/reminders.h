// The six reasons to call the player back, each worked out from the state at the moment of leaving.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "foundation/prelude.h"

namespace Game::Scripts::LocalNotification {

// Also the notifications' ids.
namespace GameNotificationType {
inline constexpr int FULL_ENERGY = 1000;
inline constexpr int COMPLETE_CRAFTING = 2000;
inline constexpr int MERCHANT_COMING = 3000;
inline constexpr int EVENT_COMING = 4000;
inline constexpr int EVENT_ENDING = 4001;
inline constexpr int PLAY_GAME = 5000;
}  // namespace GameNotificationType

struct NotificationText {
  std::string Title;
  std::string Body;
};

struct Reminder {
  int Type;
  // Seconds from now; none when there is nothing to remind of.
  std::optional<int64_t> (*GetDelay)();
  // For a language that has no title for it.
  const char* FallbackTitle = "";
  const char* FallbackBody = "";
};

std::span<const Reminder> AllReminders();

// What the reminders ask of the features above them before they work out a delay. The merchants' handler sets it when
// the game starts.
struct ReminderSources {
  // Brings the merchant ship's visit up to date with the clock.
  std::function<void()> RefreshMerchantShip = [] {};
};

}  // namespace Game::Scripts::LocalNotification
