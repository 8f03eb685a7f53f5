/*
 * Ties each member of the record to the field name it is read and written under. The two names
 * that a lookup of a purchase also needs come from the header's constants, so the record and the
 * query use the same spelling.
 */
#include "shop/domain/state/iap_transaction_log.h"

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::Purchase {

// A new member needs its own line here, as only what is passed to `field` is described.
void IAPTransactionLog::Describe(Fields& field) {
  field(Id, "_id");
  field(LogicCode, LOGIC_CODE_FIELD);
  field(LogCreatedTime, "log_created_time");
  field(PlayerId, "player_id");
  field(PlayerLevel, "player_level");
  field(PlayerCreatedTime, "player_created_time");
  field(AppsflyerID, "appsflyer_id");
  field(ProductID, "product_id");
  field(StoreID, "store_id");
  field(ProductValue, "product_value");
  field(LocalizedPrice, "localized_price");
  field(CurrencyCode, "currency_code");
  field(TransactionID, TRANSACTION_ID_FIELD);
  field(AppleOriginalTransactionID, "apple_original_transaction_id");
  field(AppleProductIsRestored, "apple_product_is_restored");
  field(Receipt, "receipt");
  field(OS, "os");
  field(Reason, "reason");
  field(PurchaseDate, "purchase_date");
}

}  // namespace Com::Orvan::Vode::Purchase
