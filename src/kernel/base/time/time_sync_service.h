// Keeps the offset from the device's time to the server's, and holds the clock while the game is in the background.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

// The popup that says progress cannot be saved without a connection.
class ReconnectPrompt {
 public:
  virtual ~ReconnectPrompt() = default;
  virtual void ShowCannotSaveProgress(std::function<void()> retry) = 0;
};

class TimeSyncService {
 public:
  TimeSyncService();

  // Where the server's time comes from, in milliseconds: the location registers at start, and gives the time as this
  // corrects it when no host answers.
  void FetchServerTimeWith(std::function<Task<int64_t>()> fetch) { _fetchServerTime = std::move(fetch); }

  // Without an answer from the server the offset stays as it was: 0 before the first.
  Task<> UpdateDeltaTimeFromServer(bool isStartGame);
  void UpdateDeltaTimeFromServer(int64_t serverTimeInMilliseconds, bool isStartGame);

  void OnGamePause(bool isPause);
  // Handles a return from the background, and lets the clock and the ticker run again.
  Task<> SyncTime();

  // The server's time, whether or not the game clock is held.
  DateTime CorrectedNow() const;

  int64_t ServerTimeDeltaInSeconds = 0;
  DateTime ServerTimeGainFocus;
  DateTime ServerTimeLostFocus;
  bool IsNeedSyncTime = false;
  // The first synchronisation of this run has happened.
  bool IsStart = false;

 private:
  std::function<Task<int64_t>()> _fetchServerTime;
};

}  // namespace Com::Orvan::Vode
