// The cloud's record of one answer of the store. That of a paid purchase is also the proof that it was granted.
// PurchaseLogService fills it in as it writes it.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Purchase {

struct IAPTransactionLog {
  // What a query for the proof of a purchase names.
  static constexpr auto LOGIC_CODE_FIELD = "logic_code";
  static constexpr auto TRANSACTION_ID_FIELD = "transaction_id";

  void Describe(Fields& field);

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
};

}  // namespace Com::Orvan::Vode::Purchase
