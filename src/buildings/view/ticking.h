// A view with a countdown, which is on the ticker at most once however often it asks.
#pragma once

#include <utility>

#include "kernel/base/time/time_update_service.h"

namespace Game::Scripts::Buildings {

class Ticking : public IUpdateTime {
 public:
  void RegisterTime() {
    if (!std::exchange(_isRegistered, true)) TimeUpdateService::Register(*this);
  }
  void RemoveTime() {
    if (std::exchange(_isRegistered, false)) TimeUpdateService::Unregister(*this);
  }

 private:
  bool _isRegistered = false;
};

}  // namespace Game::Scripts::Buildings
