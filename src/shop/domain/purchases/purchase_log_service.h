// One cloud document for every answer of the store. That of a paid purchase is also the proof that it was granted.
#pragma once

#include "foundation/prelude.h"
#include "platform/store.h"
#include "shop/domain/state/iap_transaction_log.h"

namespace Com::Orvan::Vode::Purchase {

class PurchaseLogService {
 public:
  // For a purchase that granted nothing. A write that fails is not repeated.
  Task<> LogTransaction(int logicCode, Platform::StoreProduct product, std::string reason);
  // Saves the player and the document in one batch, and ends when the cloud has taken it: offline, that is when the
  // device holds it, to send on later.
  Task<> LogGrant(const Platform::StoreProduct& product);
  // Whether the cloud itself holds the grant. Fails with a ServiceError when the cloud cannot say.
  Task<bool> IsGranted(std::string transactionId);
  // The same, asked again every 2 seconds until the cloud can say.
  Task<bool> AskUntilKnownIfGranted(std::string transactionId);
};

}  // namespace Com::Orvan::Vode::Purchase
