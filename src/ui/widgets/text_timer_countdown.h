// A label that counts down to a time, such as midnight or the end of the open event, and hides itself when the time is
// up.
#pragma once

#include <functional>
#include <string>

#include "kernel/base/time/time_update_service.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

enum class CountdownType { EndDay = 1, EndEvent = 2 };

// Writes into its child "time".
class TextTimerCountdown : public Widget, public IUpdateTime {
 public:
  // Without an open event, EndEvent ends at the first tick. The prefix stands before the time as the language joins
  // a text and a time.
  void StartTimer(CountdownType type, std::function<void()> onEnded = {}, std::string textPrefix = {});
  void StartTimer(DateTime endTime, std::function<void()> onEnded = {}, std::string textPrefix = {});
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { Stop(); }
  void Stop();
  void UpdateText();

  Ref<Label> _textTimer;
  DateTime _endTimeData;
  int64_t _timeRemain = 0;
  std::string _textPrefix;
  std::function<void()> _onEndedCallback;
  bool _isCounting = false;
};

}  // namespace Game::Scripts
