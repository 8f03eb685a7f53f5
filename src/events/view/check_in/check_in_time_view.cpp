/*
 * Shows the time left until midnight and publishes a close signal when it has run out. OnEnable
 * fixes the target and registers for updates, and OnDisable ends the registration.
 */
#include "events/view/check_in/check_in_time_view.h"

#include "engine/navigation/containers.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void CheckInTimeView::Bind(Binder& bind) { bind(_textCountDownTime, "time"); }

void CheckInTimeView::OnEnable() {
  // Kept until the view is enabled again: worked out on each update, it would jump a day ahead at
  // midnight.
  _midnight = TimeManager::GetMidnightTimeOfCurrent() + std::chrono::days(1);
  ShowTime();
  TimeUpdateService::Register(*this);
}

void CheckInTimeView::OnDisable() {
  if (!HearthJournalApplication::IsQuitting()) TimeUpdateService::Unregister(*this);
}

Task<> CheckInTimeView::UpdateAtFixedInterval() {
  // The active check comes first, so a disabled view neither redraws its label nor publishes.
  if (IsActiveAndEnabled() && ShowTime() < 1) VodeMessenger::Publish(Signals::CloseModalDailyCheckInOnNewDay, false);
  return {};
}

int64_t CheckInTimeView::ShowTime() {
  const DateTime now = TimeManager::Time();
  const int64_t timeRemain = TimeManager::GetCountDownTime(now, TruncateToInt(TotalSeconds(_midnight - now)));
  _textCountDownTime->SetText(TimeManager::GetTimeForDisplay(timeRemain));
  return timeRemain;
}

}  // namespace Game::Scripts::UI
