#include "platform/local/local_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "platform/local/local_services.h"
#include "platform/local/server/server_content.h"
#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using Engine::Task;

std::string ReceiptFor(const StoreProduct& product, std::int64_t paidTime) {
  const std::string purchase = JsonService::ToText(
      Value::Map{{"orderId", product.TransactionId}, {"productId", product.StoreId}, {"purchaseTime", paidTime}});
  const std::string payload = JsonService::ToText(
      Value::Map{{"json", purchase}, {"signature", Orvan::Core::Toolkit::HashService::Hash(purchase)}});
  return JsonService::ToText(
      Value::Map{{"Store", "TestStore"}, {"TransactionID", product.TransactionId}, {"Payload", payload}});
}

}  // namespace

void LocalStore::Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) {
  Connect(&listener, std::move(catalogue)).Forget();
}

void LocalStore::InitiatePurchase(const std::string& productId, const std::string& playerId) {
  if (!_listener) throw ServiceError("The store has not been initialised");
  Purchase(productId, playerId).Forget();
}

void LocalStore::FinishTransaction(const StoreProduct& product) {
  const std::string number = product.TransactionId.substr(product.TransactionId.rfind('-') + 1);
  _services.Folder.Online.Execute("UPDATE store_transactions SET is_finished = 1 WHERE number = ?", {number});
}

Task<> LocalStore::Connect(StoreListener* listener, std::vector<ProductDefinition> catalogue) {
  try {
    co_await _services.Switches.Reach(Service::Store);
    AddPayerColumn();
  } catch (const ServiceError& failure) {
    listener->OnInitializeFailed(failure.what());
    co_return;
  }

  _listener = listener;
  _products.clear();
  for (const auto& [id, storeId] : catalogue) {
    if (const auto price = ServerContent::PriceOf(id)) {
      _products.push_back({id, storeId, fmt::format("${:.2f}", *price), *price, "USD"});
    }
  }
  listener->OnInitialized();
  for (const auto& row :
       _services.Folder.Online.Select("SELECT number FROM store_transactions WHERE NOT is_finished ORDER BY number")) {
    Deliver(row[0]);
  }
}

// A folder of an older game keeps its transactions without their payer; theirs stays empty.
void LocalStore::AddPayerColumn() {
  Database& online = _services.Folder.Online;
  if (online.SelectOne("SELECT 1 FROM pragma_table_info('store_transactions') WHERE name = 'player_id'")) return;
  online.Execute("ALTER TABLE store_transactions ADD COLUMN player_id TEXT NOT NULL DEFAULT ''");
}

Task<> LocalStore::Purchase(std::string productId, std::string playerId) {
  const StoreProduct* listed = FindProduct(productId);
  const StoreProduct product = listed ? *listed : StoreProduct{.Id = productId};
  std::optional<PurchaseFailureReason> failure;
  std::string number;
  try {
    co_await _services.Switches.Reach(Service::Store);
    failure = listed ? co_await AskPlayer(product) : PurchaseFailureReason::ProductUnavailable;
    if (!failure) {
      number = *_services.Folder.Online.SelectOne(
          "INSERT INTO store_transactions(product_id, paid_time, player_id) VALUES(?, ?, ?) RETURNING number",
          {productId, Engine::WallClock::Now().time_since_epoch().count(), playerId});
    }
  } catch (const ServiceError&) {
    failure = PurchaseFailureReason::PurchasingUnavailable;
  }

  if (failure) {
    _listener->OnPurchaseFailed(product, *failure);
  } else {
    Deliver(number);
  }
}

Task<std::optional<PurchaseFailureReason>> LocalStore::AskPlayer(StoreProduct product) {
  if (_isSheetOpen) co_return PurchaseFailureReason::ExistingPurchasePending;

  std::optional<PurchaseOutcome> outcome = std::exchange(_services.Switches.NextPurchase, std::nullopt);
  if (auto* sheet = Engine::Singleton::Find<PurchaseSheet>(); sheet && !outcome) {
    _isSheetOpen = true;
    outcome = co_await AnswerOr(false, sheet->Confirm(product)) ? PurchaseOutcome::Pay : PurchaseOutcome::Cancel;
    _isSheetOpen = false;
  }
  if (outcome == PurchaseOutcome::Cancel) co_return PurchaseFailureReason::UserCancelled;
  if (outcome == PurchaseOutcome::Fail) co_return PurchaseFailureReason::PaymentDeclined;
  co_return std::nullopt;
}

void LocalStore::Deliver(const std::string& transactionNumber) {
  Database& online = _services.Folder.Online;
  const Database::Row row =
      online
          .Select("SELECT product_id, paid_time, player_id FROM store_transactions WHERE number = ?",
                  {transactionNumber})
          .at(0);
  const StoreProduct* listed = FindProduct(row[0]);
  if (!listed) {
    // A product that a later build no longer lists may come back in another; the payment waits for it.
    Engine::Log::Warning(
        "The payment {} in store_transactions is for {}, which the store does not list: it stays "
        "unfinished",
        transactionNumber, row[0]);
    return;
  }
  // A row damaged by hand stays unfinished, for whoever mends it, and keeps none of the others from being delivered.
  const std::optional<std::int64_t> paidTime = Engine::ParseNumber<std::int64_t>(row[1]);
  if (!paidTime) {
    Engine::Log::Error("The payment {} in store_transactions cannot be read: its paid_time is \"{}\"",
                       transactionNumber, row[1]);
    return;
  }

  StoreProduct product = *listed;
  product.TransactionId = fmt::format("test-{}-{}", *paidTime, transactionNumber);
  product.Receipt = ReceiptFor(product, *paidTime);
  product.PlayerId = row[2];
  Engine::Log::Guard([&] {
    if (_listener->ProcessPurchase(product) == PurchaseProcessing::Complete) FinishTransaction(product);
  });
}

const StoreProduct* LocalStore::FindProduct(const std::string& productId) const {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::Id);
  return found == _products.end() ? nullptr : &*found;
}

}  // namespace Hearth::Platform
