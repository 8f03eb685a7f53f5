// Whether the game is on its way out. Whatever tidies up when it is disabled skips that work while quitting.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

class HearthJournalApplication {
 public:
  static bool IsQuitting() { return Singleton::Of<HearthJournalApplication>()._isQuitting; }
  // For the rest of this run. The last save must come first, since writes are dropped from here on.
  static void MarkQuitting() { Singleton::Of<HearthJournalApplication>()._isQuitting = true; }

 private:
  bool _isQuitting = false;
};

}  // namespace Com::Orvan::Vode
