#include "shop/domain/state/iap_transaction_log.h"

#include "foundation/json/fields.h"
#include "foundation/toolkit/uuid.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/store.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "startup/domain/nimbrel_auth.h"

namespace Com::Orvan::Vode::Purchase {

using Platform::StoreProduct;

namespace {

// A grant's log is named by its payment, which the store numbers once and for all: a grant saved again writes the same
// document, and no other log can take its place, as one named by chance would in a run whose draws repeat an earlier
// run's. The store would then find the payment without its grant, and have it granted again.
std::string GrantIdOf(const std::string& transactionId) {
  return ::Orvan::Core::Toolkit::NamedUuid("grant " + transactionId);
}

}  // namespace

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

void IAPTransactionLog::SetData(int logicCode, const StoreProduct& product, const std::string& reason) {
  const bool isGrant = logicCode == LogicCode::SUCCESS && !product.TransactionId.empty();
  Id = isGrant ? GrantIdOf(product.TransactionId) : ::Orvan::Core::Toolkit::NewUuid();
  LogicCode = logicCode;
  LogCreatedTime = TimeManager::Time();
  SetUserId();
  SetProductData(product);
  SetTransactionData(product, reason);
}

void IAPTransactionLog::SetUserId() {
  Log::Guard([this] { AppsflyerID = Singleton::Of<Platform::Attribution>().DeviceId(); });
  if (!Player::IsLoaded()) {
    PlayerId = Singleton::Of<NimbrelAuth>().GetPlayerId();
    return;
  }
  PlayerId = Player::Id();
  PlayerLevel = Player::Money().Level;
  PlayerCreatedTime = Player::Auth().RegisterTime;
}

void IAPTransactionLog::SetProductData(const StoreProduct& product) {
  ProductID = product.Id;
  StoreID = product.StoreId;
  if (const auto* row = PurchaseUtils::FindProduct(product.Id)) ProductValue = row->price;
  LocalizedPrice = static_cast<float>(product.LocalizedPrice);
  CurrencyCode = product.CurrencyCode;
}

void IAPTransactionLog::SetTransactionData(const StoreProduct& product, const std::string& reason) {
  TransactionID = product.TransactionId;
  PurchaseDate = TimeManager::Time();
  AppleOriginalTransactionID = product.OriginalTransactionId;
  AppleProductIsRestored = product.IsRestored;
  Receipt = product.Receipt;
  Reason = reason;
  OS = Singleton::Of<Platform::Device>().Info().PlatformName;
}

}  // namespace Com::Orvan::Vode::Purchase
