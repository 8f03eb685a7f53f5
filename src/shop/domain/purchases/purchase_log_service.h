// One cloud document for every answer of the store. That of a paid purchase is also the proof that it was granted.
#pragma once

#include "foundation/prelude.h"
#include "platform/store.h"

namespace Com::Orvan::Vode::Purchase {

struct IAPTransactionLog {
  void Describe(Fields& field);
  void SetData(int logicCode, const Platform::StoreProduct& product, const std::string& reason);

  std::string Id;
  int LogicCode = 0;
  DateTime LogCreatedTime = ZeroDateTime;
  std::string PlayerId;
  int PlayerLevel = 0;
  DateTime PlayerCreatedTime = ZeroDateTime;
  std::string AppsflyerID;
  std::string ProductID;
  std::string StoreID;
  // The catalogue's price, and the store's in its own currency.
  float ProductValue = 0;
  float LocalizedPrice = 0;
  std::string CurrencyCode;
  std::string TransactionID;
  std::string AppleOriginalTransactionID;
  bool AppleProductIsRestored = false;
  std::string Receipt;
  std::string OS;
  std::string Reason;
  DateTime PurchaseDate = ZeroDateTime;

 private:
  void SetUserId();
  void SetProductData(const Platform::StoreProduct& product);
  void SetTransactionData(const Platform::StoreProduct& product, const std::string& reason);
};

class PurchaseLogService {
 public:
  // For a purchase that granted nothing. A write that fails is not repeated.
  Task<> LogTransaction(int logicCode, Platform::StoreProduct product, std::string reason);
  // Saves the player and the document in one batch, and ends when the cloud has taken it.
  Task<> LogGrant(const Platform::StoreProduct& product);
  // Fails with a ServiceError when the cloud cannot say.
  Task<bool> IsGranted(std::string transactionId);
};

}  // namespace Com::Orvan::Vode::Purchase
