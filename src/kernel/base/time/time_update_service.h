// The ticker: periodic work that runs at most four times a second, and the announcement of a new day.
#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

class IUpdateTime {
 public:
  IUpdateTime() = default;
  IUpdateTime(const IUpdateTime&) = delete;
  IUpdateTime& operator=(const IUpdateTime&) = delete;
  virtual ~IUpdateTime() { *_handle = nullptr; }

  // Started and not awaited. One that has nothing to wait for ends with `return {};`.
  virtual Task<> UpdateAtFixedInterval() = 0;

 private:
  friend class TimeFixedUpdater;

  // What the ticker holds: null once this is freed, so it is never called afterwards.
  std::shared_ptr<IUpdateTime*> _handle = std::make_shared<IUpdateTime*>(this);
};

// Registrations take effect at the start of the next tick. An entry registered twice is called twice.
class TimeFixedUpdater {
 public:
  static constexpr float TIME_STEP = 0.25f;

  void Register(IUpdateTime& instance) { _registerQueue.push_back({true, instance._handle}); }
  void Unregister(IUpdateTime& instance) { _registerQueue.push_back({false, instance._handle}); }
  // Call once a frame.
  void UpdateAtFixedInterval();

 private:
  using Entry = std::shared_ptr<IUpdateTime*>;
  struct TimeUpdateRegisterAction {
    bool IsAdd = false;
    Entry FixedEntry;
  };

  void ApplyRegistrations();

  float _deltaTime = 0;
  std::vector<Entry> _entries;
  std::vector<TimeUpdateRegisterAction> _registerQueue;
};

class TimeUpdateService {
 public:
  TimeUpdateService();

  static void Register(IUpdateTime& instance);
  static void Unregister(IUpdateTime& instance);

  // The day is counted from here on the game's clock, which may stand behind the device's.
  void StartUpdateTime();
  void StopUpdateTime() { _isStart = false; }
  // For the rest of this run: the game is quitting.
  void EndUpdateTime() {
    _isStart = false;
    _isEnded = true;
  }
  void PauseUpdateTime() { _isPause = true; }
  void ResumeUpdateTime() { _isPause = false; }

  // Call once a frame.
  void Update();

 private:
  TimeFixedUpdater _fixedUpdater;
  bool _isStart = false;
  bool _isEnded = false;
  bool _isPause = false;
  DateTime _lastNewDayTime;
};

}  // namespace Com::Orvan::Vode
