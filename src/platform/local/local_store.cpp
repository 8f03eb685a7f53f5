#include "platform/local/local_store.h"

#include <algorithm>
#include <set>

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

// The payments as the store keeps them. The save keeps a copy of its own in online.db's table of the same name, of
// what it has been delivered; a backup put back brings that copy back with the save, and the store's record stays.
constexpr auto LedgerTables = R"(
  CREATE TABLE store_transactions(number INTEGER PRIMARY KEY AUTOINCREMENT, product_id TEXT NOT NULL,
                                  paid_time INTEGER NOT NULL, player_id TEXT NOT NULL DEFAULT '',
                                  is_finished INTEGER NOT NULL DEFAULT 0);)";
const Schema LedgerSchema{LedgerTables, {}};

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
  Ledger().Execute("UPDATE store_transactions SET is_finished = 1 WHERE number = ?", {number});
  Ledger().Checkpoint();
  CopyToSave(number);
}

Task<> LocalStore::Connect(StoreListener* listener, std::vector<ProductDefinition> catalogue) {
  try {
    co_await _services.Switches.Reach(Service::Store);
    AddPayerColumn();
    OpenLedger();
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
  for (const std::string& number : Undelivered()) Deliver(number);
}

// A store.db that cannot be opened is kept as it is, and the store stays closed: moved away, a new one is made from the
// save's copy. So is one that holds another payment under a number of the save's, as one copied or linked from another
// folder: taken for this save's record, it would pass over the save's own payments, which a backup put back would then
// lack for good. A folder of an older game, whose payments the save alone holds, has them taken in as it first opens.
void LocalStore::OpenLedger() {
  const std::vector<Database::Row> saved = _services.Folder.Online.Select(
      "SELECT number, product_id, paid_time, player_id, is_finished FROM store_transactions");
  try {
    if (!_services.StoreLedger) _services.StoreLedger.emplace(_services.Folder.PathOf("store.db"), LedgerSchema);
    for (const Database::Row& row : saved) {
      const std::vector<Database::Row> kept =
          Ledger().Select("SELECT product_id, paid_time, player_id FROM store_transactions WHERE number = ?", {row[0]});
      if (!kept.empty() && kept[0] != Database::Row{row[1], row[2], row[3]}) {
        const std::string path = _services.StoreLedger->Path().string();
        _services.StoreLedger.reset();
        throw ServiceError(fmt::format(
            "{}: it is not this save's record, as one of another folder's: its payment {} is {} paid at {} by \"{}\", "
            "and the save's is {} paid at {} by \"{}\"",
            path, row[0], kept[0][0], kept[0][1], kept[0][2], row[1], row[2], row[3]));
      }
    }
  } catch (const ServiceError& failure) {
    if (!std::exchange(_isLedgerFailureLogged, true)) {
      Engine::Log::Error("The store cannot open its record of payments, so nothing can be bought: {}", failure.what());
    }
    throw;
  }
  // A payment of the save's copy that the store lacks, as where store.db was lost, is taken in again.
  Ledger().Transact([&] {
    for (const Database::Row& row : saved) {
      Ledger().Execute("INSERT OR IGNORE INTO store_transactions VALUES(?, ?, ?, ?, ?)",
                       {row[0], row[1], row[2], row[3], row[4]});
    }
  });
}

// Those that the store has not finished, and those that it has but the save holds unfinished or not at all: a backup
// put back may be older than their grant. The game grants each once, by the log of its grants that the save keeps.
std::vector<std::string> LocalStore::Undelivered() {
  std::set<std::string> finishedInSave;
  for (const auto& row : _services.Folder.Online.Select("SELECT number FROM store_transactions WHERE is_finished")) {
    finishedInSave.insert(row[0]);
  }
  std::vector<std::string> numbers;
  for (const auto& row : Ledger().Select("SELECT number, is_finished FROM store_transactions ORDER BY number")) {
    const bool isFinished = row[1] == "1";
    if (isFinished && finishedInSave.contains(row[0])) continue;
    if (isFinished) {
      Engine::Log::Warning(
          "The payment {} is finished, but the save does not have it, as where a backup was put back: "
          "it is delivered again, to be granted if the save lacks it",
          row[0]);
    }
    numbers.push_back(row[0]);
  }
  return numbers;
}

// The save's copy, brought up to the store's record. It only tells the store what the save has been delivered, so a
// copy that fails is made again by the next start's delivery.
void LocalStore::CopyToSave(const std::string& number) {
  Engine::Log::Guard([&] {
    const std::vector<Database::Row> rows = Ledger().Select(
        "SELECT number, product_id, paid_time, player_id, is_finished FROM store_transactions "
        "WHERE number = ?",
        {number});
    if (rows.empty()) return;
    const Database::Row& row = rows.front();
    _services.Folder.Online.Execute(
        "REPLACE INTO store_transactions(number, product_id, paid_time, player_id, "
        "is_finished) VALUES(?, ?, ?, ?, ?)",
        {row[0], row[1], row[2], row[3], row[4]});
  });
}

Database& LocalStore::Ledger() {
  if (!_services.StoreLedger) throw ServiceError("The store has not been initialised");
  return *_services.StoreLedger;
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
      number = *Ledger().SelectOne(
          "INSERT INTO store_transactions(product_id, paid_time, player_id) VALUES(?, ?, ?) RETURNING number",
          {productId, Engine::WallClock::Now().time_since_epoch().count(), playerId});
      Ledger().Checkpoint();
    }
  } catch (const ServiceError&) {
    failure = PurchaseFailureReason::PurchasingUnavailable;
  }
  if (!failure) CopyToSave(number);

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
  const Database::Row row =
      Ledger()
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
