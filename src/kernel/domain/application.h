// Whether the game is on its way out. Whatever tidies up when it is disabled skips that work while quitting.
#pragma once

#include "foundation/prelude.h"
#include "kernel/base/time/time_update_service.h"

namespace Com::Orvan::Vode {

class HearthJournalApplication {
 public:
  static bool IsQuitting() { return Singleton::Of<HearthJournalApplication>()._isQuitting; }
  // For the rest of this run, which also ends the ticker. The last save must come first, since writes are dropped from
  // here on.
  static void MarkQuitting() {
    Singleton::Of<HearthJournalApplication>()._isQuitting = true;
    if (auto* ticker = Singleton::Find<TimeUpdateService>()) ticker->EndUpdateTime();
  }

 private:
  bool _isQuitting = false;
};

}  // namespace Com::Orvan::Vode
