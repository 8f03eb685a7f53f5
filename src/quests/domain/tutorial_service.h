// The tutorial as the rules see it: the saved step, and whether one is running.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Tutorial {

// Only the tutorial manager writes it.
struct TutorialStatus {
  static TutorialStatus& Current() { return Singleton::Of<TutorialStatus>(); }

  // Also true until the main screen has set the tutorial up.
  bool IsCompleted() const { return StepIndex >= StepCount; }

  bool IsShowing = false;
  // The first step that is not finished.
  int StepIndex = 0;
  int StepCount = 0;
};

class TutorialService {
 public:
  // Returns a LogicCode.
  int SaveStep(int step);
};

}  // namespace Com::Orvan::Vode::Tutorial
