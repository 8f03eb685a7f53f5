/*
 * Measures the offset between the server's clock and the device's, and freezes game time around a
 * stay in the background. The pause signal reaches OnGamePause(), which stores the moment, sets
 * the hold and pauses the ticker. The return runs SyncTime(), which fetches the server's time only
 * after a long absence.
 */
#include "kernel/base/time/time_sync_service.h"

#include "engine/time/clocks.h"
#include "foundation/signals.h"
#include "kernel/base/time/time_extension.h"
#include "kernel/base/time/time_update_service.h"
#include "platform/device.h"

namespace Com::Orvan::Vode {

TimeSyncService::TimeSyncService() : ServerTimeGainFocus(WallClock::Now()), ServerTimeLostFocus(ServerTimeGainFocus) {
  VodeMessenger::Subscribe(Signals::ApplicationPause, [this](bool isPause) { OnGamePause(isPause); });
}

DateTime TimeSyncService::CorrectedNow() const {
  return WallClock::Now() + std::chrono::seconds(ServerTimeDeltaInSeconds);
}

Task<> TimeSyncService::UpdateDeltaTimeFromServer(bool isStartGame) {
  // With no fetch function set, the device's own time stands in and the offset becomes 0.
  const int64_t serverTime =
      _fetchServerTime ? co_await _fetchServerTime() : TimeExtension::TimeInMilliseconds(WallClock::Now());
  UpdateDeltaTimeFromServer(serverTime, isStartGame);
  IsNeedSyncTime = false;
}

void TimeSyncService::UpdateDeltaTimeFromServer(int64_t serverTimeInMilliseconds, bool isStartGame) {
  // The division drops the fraction: a server 1999 ms ahead gives an offset of 1 s.
  ServerTimeDeltaInSeconds = (serverTimeInMilliseconds - TimeExtension::TimeInMilliseconds(WallClock::Now())) / 1000;
  if (isStartGame) IsStart = true;
}

void TimeSyncService::OnGamePause(bool isPause) {
  if (!IsStart) return;
  if (isPause) {
    // ClockTime() returns this moment for as long as IsNeedSyncTime is set.
    ServerTimeLostFocus = CorrectedNow();
    IsNeedSyncTime = true;
    Singleton::Of<TimeUpdateService>().PauseUpdateTime();
  } else {
    ServerTimeGainFocus = CorrectedNow();
    SyncTime().Forget();
  }
}

Task<> TimeSyncService::SyncTime() {
  if (TotalSeconds(ServerTimeGainFocus - ServerTimeLostFocus) < TimeConstant::SYNC_TIME_INTERVAL) {
    IsNeedSyncTime = false;
  } else if (!Singleton::Of<Platform::Device>().IsOnline()) {
    IsNeedSyncTime = false;
    if (auto* prompt = Singleton::Find<ReconnectPrompt>()) prompt->ShowCannotSaveProgress([this] { SyncTime(); });
    // Leaves before the ticker is resumed, so periodic work waits for a later SyncTime() that gets
    // past this branch.
    co_return;
  } else if (IsNeedSyncTime) {
    co_await UpdateDeltaTimeFromServer(false);
  }
  Singleton::Of<TimeUpdateService>().ResumeUpdateTime();
}

}  // namespace Com::Orvan::Vode
