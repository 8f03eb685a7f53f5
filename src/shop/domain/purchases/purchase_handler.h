// Answers the purchase requests, and feeds payments, rewards and adverts to the piggy bank and the limited-time offers.
#pragma once

namespace Com::Orvan::Vode::Purchase {

class PurchaseHandler {
 public:
  PurchaseHandler();
};

}  // namespace Com::Orvan::Vode::Purchase
