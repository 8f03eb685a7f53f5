#include "shop/domain/purchases/purchase_log_service.h"

#include "foundation/toolkit/uuid.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/service_error.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "startup/domain/nimbrel_auth.h"

namespace Com::Orvan::Vode::Purchase {

using Platform::StoreProduct;

namespace {

// Between two questions to the cloud of whether a payment was granted.
constexpr double AskAgainSeconds = 2;

// A grant's log is named by its payment, which the store numbers once and for all: a grant saved again writes the same
// document, and no other log can take its place, as one named by chance would in a run whose draws repeat an earlier
// run's. The store would then find the payment without its grant, and have it granted again.
std::string GrantIdOf(const std::string& transactionId) {
  return ::Orvan::Core::Toolkit::NamedUuid("grant " + transactionId);
}

void SetUserId(IAPTransactionLog& log) {
  Log::Guard([&log] { log.AppsflyerID = Singleton::Of<Platform::Attribution>().DeviceId(); });
  if (!Player::IsLoaded()) {
    log.PlayerId = Singleton::Of<NimbrelAuth>().GetPlayerId();
    return;
  }
  log.PlayerId = Player::Id();
  log.PlayerLevel = Player::Money().Level;
  log.PlayerCreatedTime = Player::Auth().RegisterTime;
}

void SetProductData(IAPTransactionLog& log, const StoreProduct& product) {
  log.ProductID = product.Id;
  log.StoreID = product.StoreId;
  if (const auto* row = PurchaseUtils::FindProduct(product.Id)) log.ProductValue = row->price;
  log.LocalizedPrice = static_cast<float>(product.LocalizedPrice);
  log.CurrencyCode = product.CurrencyCode;
}

void SetTransactionData(IAPTransactionLog& log, const StoreProduct& product, const std::string& reason) {
  log.TransactionID = product.TransactionId;
  log.PurchaseDate = TimeManager::Time();
  log.AppleOriginalTransactionID = product.OriginalTransactionId;
  log.AppleProductIsRestored = product.IsRestored;
  log.Receipt = product.Receipt;
  log.Reason = reason;
  log.OS = Singleton::Of<Platform::Device>().Info().PlatformName;
}

void SetData(IAPTransactionLog& log, int logicCode, const StoreProduct& product, const std::string& reason) {
  const bool isGrant = logicCode == LogicCode::SUCCESS && !product.TransactionId.empty();
  log.Id = isGrant ? GrantIdOf(product.TransactionId) : ::Orvan::Core::Toolkit::NewUuid();
  log.LogicCode = logicCode;
  log.LogCreatedTime = TimeManager::Time();
  SetUserId(log);
  SetProductData(log, product);
  SetTransactionData(log, product, reason);
}

Platform::WriteBatch WriteOfLog(int logicCode, const StoreProduct& product, const std::string& reason) {
  IAPTransactionLog log;
  SetData(log, logicCode, product, reason);
  Platform::WriteBatch batch;
  Singleton::Of<NimbrelFirestore>().SaveDocument(batch, CollectionName::IAP_TRANSACTION, log.Id, log);
  return batch;
}

}  // namespace

Task<> PurchaseLogService::LogTransaction(int logicCode, StoreProduct product, std::string reason) {
  try {
    co_await Singleton::Of<NimbrelFirestore>().CommitBatch(WriteOfLog(logicCode, product, reason));
  } catch (const Platform::ServiceError& failure) {
    Log::Warning("The purchase of {} was not logged: {}", product.Id, failure.what());
  }
}

Task<> PurchaseLogService::LogGrant(const StoreProduct& product) {
  return Singleton::Of<SnapshotService>().SaveWith(WriteOfLog(LogicCode::SUCCESS, product, ""));
}

// A log that cannot be read may be this purchase's grant, so it fails the question rather than being left out, and
// the purchase waits, unfinished in the store, until it is mended: it is never granted twice.
Task<bool> PurchaseLogService::IsGranted(std::string transactionId) {
  auto& cloud = Singleton::Of<NimbrelFirestore>();
  const auto grants =
      co_await cloud.GetQuerySnapshot(cloud.GetCollection(CollectionName::IAP_TRANSACTION)
                                          .WhereEqualTo(IAPTransactionLog::TRANSACTION_ID_FIELD, transactionId)
                                          .WhereEqualTo(IAPTransactionLog::LOGIC_CODE_FIELD, LogicCode::SUCCESS));
  co_return !grants.empty();
}

Task<bool> PurchaseLogService::AskUntilKnownIfGranted(std::string transactionId) {
  while (true) {
    try {
      co_return co_await IsGranted(transactionId);
    } catch (const Platform::ServiceError& failure) {
      Log::Warning("A paid purchase waits for the cloud: {}", failure.what());
    }
    co_await Delay(AskAgainSeconds);
  }
}

}  // namespace Com::Orvan::Vode::Purchase
