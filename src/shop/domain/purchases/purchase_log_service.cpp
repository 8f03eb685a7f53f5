#include "shop/domain/purchases/purchase_log_service.h"

#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "platform/service_error.h"

namespace Com::Orvan::Vode::Purchase {

using Platform::StoreProduct;

namespace {

constexpr double RetrySeconds = 2;

Platform::WriteBatch WriteOfLog(int logicCode, const StoreProduct& product, const std::string& reason) {
  IAPTransactionLog log;
  log.SetData(logicCode, product, reason);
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
    co_await Delay(RetrySeconds);
  }
}

}  // namespace Com::Orvan::Vode::Purchase
