/*
 * Runs registered work at a fixed pace and publishes NewDay when the game's date moves on. Once
 * started and not paused, Update() checks the day first and then passes the frame to
 * TimeFixedUpdater, which applies queued registrations before it calls the entries.
 */
#include "kernel/base/time/time_update_service.h"

#include <algorithm>

#include "engine/time/clocks.h"
#include "foundation/signals.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode {

void TimeFixedUpdater::UpdateAtFixedInterval() {
  // The frame that finds the step full adds nothing: at 0.1 s a frame, three frames reach 0.3 and
  // the fourth runs the work.
  if (_deltaTime < TIME_STEP) {
    _deltaTime += FrameClock::DeltaTime();
    return;
  }
  _deltaTime = 0;
  ApplyRegistrations();
  for (const Entry& entry : _entries) {
    // An entry can be freed by one called earlier in this same pass, after the sweep, hence the
    // check.
    if (*entry) Log::Guard([&] { (*entry)->UpdateAtFixedInterval().Forget(); });
  }
}

void TimeFixedUpdater::ApplyRegistrations() {
  for (const auto& action : std::exchange(_registerQueue, {})) {
    if (action.IsAdd) {
      _entries.push_back(action.FixedEntry);
    } else if (const auto found = std::ranges::find(_entries, action.FixedEntry); found != _entries.end()) {
      // Removes one occurrence, so an entry registered twice needs two removals.
      _entries.erase(found);
    }
  }
  std::erase_if(_entries, [](const Entry& entry) { return !*entry; });
}

TimeUpdateService::TimeUpdateService() : _lastNewDayTime(WallClock::Now()) {}

void TimeUpdateService::Register(IUpdateTime& instance) {
  Singleton::Of<TimeUpdateService>()._fixedUpdater.Register(instance);
}

void TimeUpdateService::Unregister(IUpdateTime& instance) {
  if (auto* ticker = Singleton::Find<TimeUpdateService>()) ticker->_fixedUpdater.Unregister(instance);
}

void TimeUpdateService::StartUpdateTime() {
  _isStart = !_isEnded;
  // A mark ahead of the game's time could hide the next midnight, so the earlier one counts.
  _lastNewDayTime = std::min(_lastNewDayTime, TimeManager::Time());
}

void TimeUpdateService::Update() {
  if (!_isStart || _isPause) return;
  if (_lastNewDayTime < TimeManager::GetMidnightTimeOfCurrent()) {
    VodeMessenger::Publish(Signals::NewDay, _lastNewDayTime);
    _lastNewDayTime = TimeManager::Time();
  }
  _fixedUpdater.UpdateAtFixedInterval();
}

}  // namespace Com::Orvan::Vode
