#include "platform/local/local_store.h"

#include <sys/random.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "platform/local/local_services.h"
#include "platform/local/server/server_content.h"
#include "platform/local/storage/file_calls.h"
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
// what it has been delivered; a copy of the save put back brings that copy back with it, and the store's record stays.
// A payment's `transaction_id` is its own: an older one's is empty, and it is named by its paid time and its number, as
// such payments were then named. `store_record` holds the record's `store` id, which the ids of its payments carry, so
// that two records' payments are never named alike, and the data `folder` that it is of.
constexpr auto LedgerTables = R"(
  CREATE TABLE store_transactions(number INTEGER PRIMARY KEY AUTOINCREMENT, product_id TEXT NOT NULL,
                                  paid_time INTEGER NOT NULL, player_id TEXT NOT NULL DEFAULT '',
                                  is_finished INTEGER NOT NULL DEFAULT 0, transaction_id TEXT NOT NULL DEFAULT '');
  CREATE TABLE store_record(name TEXT PRIMARY KEY, value TEXT NOT NULL);)";
constexpr auto LedgerIds = R"(
  ALTER TABLE store_transactions ADD COLUMN transaction_id TEXT NOT NULL DEFAULT '';
  CREATE TABLE store_record(name TEXT PRIMARY KEY, value TEXT NOT NULL);)";
const Schema LedgerSchema{LedgerTables, {LedgerIds}};

// A payment's transaction id, as the record and the save's copy name it.
constexpr auto TransactionIdOf =
    "CASE WHEN transaction_id = '' THEN 'test-' || paid_time || '-' || number ELSE transaction_id END";

// Each payment of a table, with its transaction id last. The save's copy of an older folder, which lacks the payer or
// the id until the store has been opened on it, is read without them.
std::vector<Database::Row> PaymentsOf(Database& database) {
  const auto has = [&](const char* column) {
    return database.SelectOne("SELECT 1 FROM pragma_table_info('store_transactions') WHERE name = ?", {column})
        .has_value();
  };
  const std::string query =
      fmt::format("SELECT number, product_id, paid_time, {}, is_finished, {} FROM store_transactions ORDER BY number",
                  has("player_id") ? "player_id" : "''",
                  has("transaction_id") ? TransactionIdOf : "'test-' || paid_time || '-' || number");
  return database.Select(query.c_str());
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A record found where a new save is made is of a save that was moved away or removed, to start anew: it is kept
// beside, under a name of its own, and the new save starts a record of its own.
void SetAside(const std::filesystem::path& record) {
  const std::filesystem::path folder = record.parent_path();
  const std::string aside =
      fmt::format("{}.before-{}", folder.string(), Engine::WallClock::Now().time_since_epoch().count());
  FileCalls::RenameOrThrow(folder, aside);
  FileCalls::SyncFolderOrThrow(folder.parent_path());
  Engine::Log::Warning("The store's record of the payments of an earlier save in this data folder is kept as {}",
                       aside);
  std::filesystem::create_directories(folder);
}

// The record of a folder of an older game, store.db in the folder itself, is copied out once, and kept in the folder
// as store.db.moved, so that it is never taken for the record again.
void MoveOut(const std::filesystem::path& old, const std::filesystem::path& record) {
  Database::Copy(old, record);
  FileCalls::SyncFolderOrThrow(record.parent_path());
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path file = old.string() + suffix;
    if (Exists(file)) FileCalls::RenameOrThrow(file, fmt::format("{}.moved{}", old.string(), suffix));
  }
  if (FileCalls::SyncFolder(old.parent_path()) != 0) {
    Engine::Log::Warning("{} is moved, but a power cut may still bring it back: {}", old.string(),
                         std::strerror(errno));
  }
  Engine::Log::Info("The store's record of payments is moved from {} to {}", old.string(), record.string());
}

// From the system's entropy, as the game's own chance is seeded and draws the same after each restart: another folder's
// record, made by the same run of a seeded game, would then be named alike.
std::string NewStoreId() {
  std::uint32_t bits = 0;
  while (getrandom(&bits, sizeof(bits), 0) != static_cast<ssize_t>(sizeof(bits))) {
    if (errno != EINTR) throw ServiceError(fmt::format("No id could be drawn for the store: {}", std::strerror(errno)));
  }
  return fmt::format("{:08x}", bits);
}

// The folder's full path, with its links resolved, so that each way of naming a folder names the same.
std::filesystem::path PlaceOf(const std::filesystem::path& dataDirectory) {
  std::error_code error;
  std::filesystem::path place = std::filesystem::canonical(dataDirectory, error);
  return error ? std::filesystem::absolute(dataDirectory).lexically_normal() : place;
}

}  // namespace

std::filesystem::path LocalStore::RecordPath(const std::filesystem::path& dataDirectory) {
  if (dataDirectory.empty()) return {};
  const std::filesystem::path place = PlaceOf(dataDirectory);
  std::filesystem::path state;
  try {
    state = DefaultStateDirectory();
  } catch (const ServiceError&) {
    throw ServiceError("There is no home folder to keep the store's record of payments in");
  }
  return state / "stores" / Orvan::Core::Toolkit::HashService::Hash(place.string()).substr(0, 16) / "store.db";
}

void LocalStore::OpenLedger(LocalServices& services, bool isNewSave) {
  if (!services.StoreLedger) OpenRecord(services, isNewSave);
  TakeInSavesCopy(services);
}

void LocalStore::OpenRecord(LocalServices& services, bool isNewSave) {
  const std::filesystem::path record = RecordPath(services.Folder.Directory);
  if (!record.empty()) {
    try {
      std::filesystem::create_directories(record.parent_path());
      const std::filesystem::path old = services.Folder.PathOf("store.db");
      if (Exists(record) && isNewSave) {
        SetAside(record);
      } else if (!Exists(record) && !isNewSave && Exists(old)) {
        MoveOut(old, record);
      }
    } catch (const std::filesystem::filesystem_error& failure) {
      throw ServiceError(fmt::format("{}: {}", failure.path1().string(), failure.code().message()));
    }
    // What was paid for is for the player alone to read.
    for (const auto& folder : {record.parent_path().parent_path().parent_path(), record.parent_path()}) {
      chmod(folder.c_str(), S_IRWXU);
    }
  }
  services.StoreLedger.emplace(record, LedgerSchema);
  Database& ledger = *services.StoreLedger;
  if (!ledger.SelectOne("SELECT value FROM store_record WHERE name = 'store'")) {
    ledger.Execute("INSERT INTO store_record VALUES('store', ?)", {NewStoreId()});
  }
  if (!record.empty()) {
    ledger.Execute("INSERT OR IGNORE INTO store_record VALUES('folder', ?)",
                   {PlaceOf(services.Folder.Directory).string()});
  }
}

namespace {

// The payments of the save's players in the records that new saves set aside in the folder's place, each with the
// record that holds it: as where the folder was removed, the game started anew in its place, and a copy of the folder
// put back. A record that cannot be read is logged and passed over; what it holds stays in it.
std::vector<std::pair<Database::Row, std::filesystem::path>> SetAsidePaymentsOf(LocalServices& services) {
  std::vector<std::pair<Database::Row, std::filesystem::path>> found;
  const std::filesystem::path record = LocalStore::RecordPath(services.Folder.Directory);
  if (record.empty()) return found;
  std::set<std::string> players;
  for (const Database::Row& row : services.Folder.Online.Select("SELECT player_id FROM guests")) players.insert(row[0]);
  if (players.empty()) return found;
  const std::string prefix = record.parent_path().filename().string() + ".before-";
  std::vector<std::filesystem::path> records;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(record.parent_path().parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix) && Exists(entry.path() / "store.db")) {
      records.push_back(entry.path() / "store.db");
    }
  }
  std::ranges::sort(records);
  for (const std::filesystem::path& earlier : records) {
    try {
      Database database(earlier, LedgerSchema);
      for (Database::Row& row : PaymentsOf(database)) {
        if (players.contains(row[3])) found.emplace_back(std::move(row), earlier);
      }
    } catch (const std::exception& failure) {
      Engine::Log::Warning("The store's record {} set aside by a new save cannot be read: {}", earlier.string(),
                           failure.what());
    }
  }
  return found;
}

}  // namespace

// A payment of the save's copy that the store lacks, as where the record was lost, or where a copy of the same save
// from another folder, as another machine's, was put back, is taken in; where the record has another under its number,
// under a number of its own. So is one of the save's players that a record set aside holds: a copy of the folder put
// back after a new save was made in its place is given the payments made since the copy. A payment is told by its
// transaction id, never by its number alone: each folder's record numbers its own from 1, so another folder's save
// holds others under the same. Nothing is written to the save, which the game may yet refuse.
void LocalStore::TakeInSavesCopy(LocalServices& services) {
  Database& ledger = *services.StoreLedger;
  const std::vector<Database::Row> saved = PaymentsOf(services.Folder.Online);
  const std::vector<std::pair<Database::Row, std::filesystem::path>> setAside = SetAsidePaymentsOf(services);
  ledger.Transact([&] {
    std::set<std::string> ids, taken;
    for (const Database::Row& row : PaymentsOf(ledger)) {
      ids.insert(row[5]);
      taken.insert(row[0]);
    }
    // A payment that the record lacks, under the next number free in it.
    const auto underANewNumber = [&](const Database::Row& row) {
      return *ledger.SelectOne(
          "INSERT INTO store_transactions(product_id, paid_time, player_id, is_finished, transaction_id) "
          "VALUES(?, ?, ?, ?, ?) RETURNING number",
          {row[1], row[2], row[3], row[4], row[5]});
    };
    for (const Database::Row& row : saved) {
      if (!ids.insert(row[5]).second) continue;
      if (!taken.contains(row[0])) {
        ledger.Execute(
            "INSERT INTO store_transactions(number, product_id, paid_time, player_id, is_finished, transaction_id) "
            "VALUES(?, ?, ?, ?, ?, ?)",
            {row[0], row[1], row[2], row[3], row[4], row[5]});
        taken.insert(row[0]);
        continue;
      }
      const std::string number = underANewNumber(row);
      Engine::Log::Warning(
          "The save's payment {} is not in the store's record, which has another under its number {}, as where a "
          "copy of the save from another folder was put back: the store keeps it as {}",
          row[5], row[0], number);
      taken.insert(number);
    }
    for (const auto& [row, earlier] : setAside) {
      if (!ids.insert(row[5]).second) continue;
      const std::string number = underANewNumber(row);
      Engine::Log::Warning(
          "The payment {} of the save's player is taken in, as {}, from the store's record {}, which a new save made "
          "in this folder's place set aside",
          row[5], number, earlier.string());
      taken.insert(number);
    }
  });
}

// The save's copy of a payment that the record keeps under another number is given the record's: those leave their old
// numbers first, so that none is written over another.
void LocalStore::RenumberSavesCopy() {
  Database& online = _services.Folder.Online;
  std::map<std::string, std::string> numberOf;
  for (const Database::Row& row : PaymentsOf(Ledger())) numberOf.emplace(row[5], row[0]);
  std::vector<std::pair<std::string, Database::Row>> moved;
  for (Database::Row& row : PaymentsOf(online)) {
    const auto found = numberOf.find(row[5]);
    if (found != numberOf.end() && found->second != row[0]) moved.emplace_back(found->second, std::move(row));
  }
  if (moved.empty()) return;
  online.Transact([&] {
    for (const auto& [number, row] : moved) online.Execute("DELETE FROM store_transactions WHERE number = ?", {row[0]});
    for (const auto& [number, row] : moved) {
      online.Execute(
          "REPLACE INTO store_transactions(number, product_id, paid_time, player_id, is_finished, transaction_id) "
          "VALUES(?, ?, ?, ?, ?, ?)",
          {number, row[1], row[2], row[3], row[4], row[5]});
    }
  });
}

void LocalStore::Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) {
  Connect(&listener, std::move(catalogue)).Forget();
}

void LocalStore::InitiatePurchase(const std::string& productId, const std::string& playerId) {
  if (!_listener) throw ServiceError("The store has not been initialised");
  Purchase(productId, playerId).Forget();
}

void LocalStore::FinishTransaction(const StoreProduct& product) {
  const std::optional<std::string> number =
      Ledger().SelectOne(fmt::format("SELECT number FROM store_transactions WHERE {} = ?", TransactionIdOf).c_str(),
                         {product.TransactionId});
  if (!number) return;
  Ledger().Execute("UPDATE store_transactions SET is_finished = 1 WHERE number = ?", {*number});
  Ledger().Checkpoint();
  CopyToSave(*number);
}

Task<> LocalStore::Connect(StoreListener* listener, std::vector<ProductDefinition> catalogue) {
  try {
    co_await _services.Switches.Reach(Service::Store);
  } catch (const ServiceError& failure) {
    listener->OnInitializeFailed(StoreStartFailure::Unavailable, failure.what());
    co_return;
  }
  // Opened as the folder was, unless it could not be then: a record mended meanwhile opens now.
  bool isOpen = false;
  try {
    OpenLedger(_services, false);
    isOpen = true;
    AddCopyColumns(_services.Folder.Online);
    RenumberSavesCopy();
  } catch (const ServiceError& failure) {
    if (!std::exchange(_isLedgerFailureLogged, true)) {
      Engine::Log::Error("The store cannot open its record of payments, so nothing can be bought: {}", failure.what());
    }
    listener->OnInitializeFailed(isOpen ? StoreStartFailure::Unavailable : StoreStartFailure::RecordUnusable,
                                 failure.what());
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

// Those that the store has not finished, and those that it has but the save holds unfinished or not at all: a copy of
// the save put back may be older than their grant. The game grants each once, by the log of its grants that the save
// keeps, which names each by its transaction id.
std::vector<std::string> LocalStore::Undelivered() {
  std::set<std::string> finishedInSave;
  for (const auto& row : PaymentsOf(_services.Folder.Online)) {
    if (row[4] == "1") finishedInSave.insert(row[5]);
  }
  std::vector<std::string> numbers;
  for (const auto& row : PaymentsOf(Ledger())) {
    const bool isFinished = row[4] == "1";
    if (isFinished && finishedInSave.contains(row[5])) continue;
    if (isFinished) {
      Engine::Log::Warning(
          "The payment {} is finished, but the save does not have it, as where a copy of the save was put back: "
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
        "SELECT number, product_id, paid_time, player_id, is_finished, transaction_id FROM store_transactions "
        "WHERE number = ?",
        {number});
    if (rows.empty()) return;
    const Database::Row& row = rows.front();
    _services.Folder.Online.Execute(
        "REPLACE INTO store_transactions(number, product_id, paid_time, player_id, is_finished, transaction_id) "
        "VALUES(?, ?, ?, ?, ?, ?)",
        {row[0], row[1], row[2], row[3], row[4], row[5]});
  });
}

Database& LocalStore::Ledger() {
  if (!_services.StoreLedger) throw ServiceError("The store has not been initialised");
  return *_services.StoreLedger;
}

// A folder of an older game keeps the save's copy without the payer, whose stays empty, and without the ids, which are
// then named by the paid time and the number.
void LocalStore::AddCopyColumns(Database& online) {
  for (const std::string column : {"player_id", "transaction_id"}) {
    if (online.SelectOne("SELECT 1 FROM pragma_table_info('store_transactions') WHERE name = ?", {column})) continue;
    online.Execute(
        fmt::format("ALTER TABLE store_transactions ADD COLUMN {} TEXT NOT NULL DEFAULT ''", column).c_str());
  }
}

Task<> LocalStore::Purchase(std::string productId, std::string playerId) {
  const StoreProduct* listed = FindProduct(productId);
  const StoreProduct product = listed ? *listed : StoreProduct{.Id = productId};
  std::optional<PurchaseFailureReason> failure;
  std::string number;
  try {
    co_await _services.Switches.Reach(Service::Store);
    failure = listed ? co_await AskPlayer(product) : PurchaseFailureReason::ProductUnavailable;
    if (!failure) Pay(productId, playerId, number);
  } catch (const ServiceError&) {
    failure = PurchaseFailureReason::PurchasingUnavailable;
  }

  if (failure) {
    _listener->OnPurchaseFailed(product, *failure);
  } else {
    Deliver(number);
  }
}

// A payment is taken only once the save's copy of it is in online.db, written in the record's own transaction: a record
// that the folder does not carry is lost with it, where the folder is moved or copied to another machine, or the state
// folder is cleared, and the record made anew there from the save's copy. So a disk too full for the copy refuses the
// payment, and nothing is paid. Named by the record's id as well as by its number, which another folder's record gives
// its own payments.
void LocalStore::Pay(const std::string& productId, const std::string& playerId, std::string& number) {
  Database& online = _services.Folder.Online;
  bool isCopied = false;
  try {
    Ledger().Transact([&] {
      const std::int64_t paidTime = Engine::WallClock::Now().time_since_epoch().count();
      number = *Ledger().SelectOne(
          "INSERT INTO store_transactions(product_id, paid_time, player_id) VALUES(?, ?, ?) RETURNING number",
          {productId, paidTime, playerId});
      Ledger().Execute(
          "UPDATE store_transactions SET transaction_id = 'test-' || paid_time || '-' || "
          "(SELECT value FROM store_record WHERE name = 'store') || '-' || number WHERE number = ?",
          {number});
      const Database::Row row =
          Ledger()
              .Select(
                  "SELECT product_id, paid_time, player_id, transaction_id FROM store_transactions WHERE number = ?",
                  {number})
              .at(0);
      online.Execute(
          "REPLACE INTO store_transactions(number, product_id, paid_time, player_id, is_finished, transaction_id) "
          "VALUES(?, ?, ?, ?, 0, ?)",
          {number, row[0], row[1], row[2], row[3]});
      isCopied = true;
    });
  } catch (const ServiceError& failure) {
    Engine::Log::Error("The payment for {} is refused, since the store's record or the save's copy cannot hold it: {}",
                       productId, failure.what());
    // The copy held, but the record's commit did not: the save must not bring back a payment that was refused.
    if (isCopied) {
      Engine::Log::Guard([&] { online.Execute("DELETE FROM store_transactions WHERE number = ?", {number}); });
    }
    throw;
  }
  // The commit holds in the record's journal, and the payment with it: a checkpoint that fails is the next one's to
  // make.
  try {
    Ledger().Checkpoint();
  } catch (const ServiceError& failure) {
    Engine::Log::Warning("{}", failure.what());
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
          .Select(fmt::format("SELECT product_id, paid_time, player_id, {} FROM store_transactions WHERE number = ?",
                              TransactionIdOf)
                      .c_str(),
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
  product.TransactionId = row[3];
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
