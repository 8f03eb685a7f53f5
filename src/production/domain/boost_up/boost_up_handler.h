// Answers the request to start the day's boost-up, and gives the purchase of missing items the day's discount.
#pragma once

namespace Com::Orvan::Vode::BoostUp {

class BoostUpHandler {
 public:
  BoostUpHandler();
};

}  // namespace Com::Orvan::Vode::BoostUp
