/*
 * Shows the time left until an end time and redraws it on each fixed-interval tick. StartTimer
 * stores the end, the callback and the prefix, draws once without waiting for a tick, and
 * registers. A tick that finds less than one second left stops the timer, hides the widget and
 * calls back. _isCounting records whether the widget is registered, so starting or stopping twice
 * does no harm.
 */
#include "ui/widgets/text_timer_countdown.h"

#include "events/domain/schedule/event_time_service.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "ui/assets/localization_utils.h"
#include "ui/view.h"

namespace Game::Scripts {
namespace {

DateTime EndOf(CountdownType type) {
  switch (type) {
    case CountdownType::EndDay: return TimeManager::GetMidnightTimeOfCurrent() + std::chrono::days(1);
    case CountdownType::EndEvent: return Vode::Event::EventUtils::GetCurrentEventEndTime();
  }
  throw std::out_of_range("Unknown countdown type");
}

}  // namespace

void TextTimerCountdown::Bind(Binder& bind) { bind(_textTimer, "time"); }

void TextTimerCountdown::StartTimer(CountdownType type, std::function<void()> onEnded, std::string textPrefix) {
  StartTimer(EndOf(type), std::move(onEnded), std::move(textPrefix));
}

void TextTimerCountdown::StartTimer(DateTime endTime, std::function<void()> onEnded, std::string textPrefix) {
  _endTimeData = endTime;
  _onEndedCallback = std::move(onEnded);
  _textPrefix = std::move(textPrefix);
  UpdateText();
  // A restart while counting replaces the data above but does not register a second time.
  if (!std::exchange(_isCounting, true)) TimeUpdateService::Register(*this);
}

Task<> TextTimerCountdown::UpdateAtFixedInterval() {
  if (!_isCounting) return {};
  UpdateText();
  if (_timeRemain >= 1) return {};
  Stop();
  SetActive(false);
  // The callback is copied because it may call StartTimer, which overwrites _onEndedCallback while
  // it runs. Stop has already cleared _isCounting, so such a restart registers again.
  if (const auto onEnded = _onEndedCallback) onEnded();
  return {};
}

void TextTimerCountdown::Stop() {
  if (std::exchange(_isCounting, false) && !HearthJournalApplication::IsQuitting()) {
    TimeUpdateService::Unregister(*this);
  }
}

void TextTimerCountdown::UpdateText() {
  const DateTime now = TimeManager::Time();
  _timeRemain = TimeManager::GetCountDownTime(now, TruncateToInt(TotalSeconds(_endTimeData - now)));
  const std::string time = TimeManager::GetTimeForDisplay(_timeRemain);
  _textTimer->SetText(_textPrefix.empty() ? time : LocalizationUtils::GetCommon("Text_time_x_y", {_textPrefix, time}));
}

}  // namespace Game::Scripts
