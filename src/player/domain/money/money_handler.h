// Answers the money, energy and puzzle requests, and watches the buildings that raise the energy cap.
#pragma once

namespace Com::Orvan::Vode::Money {

class MoneyHandler {
 public:
  MoneyHandler();
};

}  // namespace Com::Orvan::Vode::Money
