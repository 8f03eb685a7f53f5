// Answers the money, energy and puzzle requests, hands the album the puzzle pieces that are earned, and watches the
// buildings that raise the energy cap.
#pragma once

namespace Com::Orvan::Vode::Money {

class MoneyHandler {
 public:
  MoneyHandler();
};

}  // namespace Com::Orvan::Vode::Money
