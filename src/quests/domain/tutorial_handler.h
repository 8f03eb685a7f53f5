// Answers the request to save the tutorial's step.
#pragma once

namespace Com::Orvan::Vode::Tutorial {

class TutorialHandler {
 public:
  TutorialHandler();
};

}  // namespace Com::Orvan::Vode::Tutorial
