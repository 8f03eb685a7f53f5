// Keeps the offset from the device's time to the server's, and holds the clock while the game is in the background.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

struct LocationInbound;

// The popup that says progress cannot be saved without a connection.
class ReconnectPrompt {
 public:
  virtual ~ReconnectPrompt() = default;
  virtual void ShowCannotSaveProgress(std::function<void()> retry) = 0;
};

class TimeSyncService {
 public:
  TimeSyncService();

  // Without an answer from the server the offset becomes 0.
  Task<> UpdateDeltaTimeFromServer(bool isStartGame);
  void UpdateDeltaTimeFromServer(const LocationInbound& location, bool isStartGame);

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
};

}  // namespace Com::Orvan::Vode
