// What the player does with a visiting merchant's orders.
#pragma once

#include "orders/domain/merchants/messages.h"

namespace Com::Orvan::Vode::Merchant {

// Each request refreshes the merchant first, so one for a visit that has just run out is refused.
class MerchantOrderService {
 public:
  MerchantOrderCompleteOutbound CompleteOrder(const MerchantOrderCompleteInbound& request);
  MerchantOrderQuickCompleteOutbound QuickCompleteOrder(const MerchantOrderQuickCompleteInbound& request);
  MerchantOrderChangeOutbound ChangeOrder(const MerchantOrderChangeInbound& request);
  MerchantOrderDeleteOutbound DeleteOrder(const MerchantOrderDeleteInbound& request);
};

class MerchantHandler {
 public:
  MerchantHandler();
};

}  // namespace Com::Orvan::Vode::Merchant
