// Answers the request to start the day's boost-up.
#pragma once

namespace Com::Orvan::Vode::BoostUp {

class BoostUpHandler {
 public:
  BoostUpHandler();
};

}  // namespace Com::Orvan::Vode::BoostUp
