// A test store that takes no money. A paid transaction stays pending in the store's record until the game has finished
// it, and is delivered again where the save lacks it. The record lies outside the data folder, as a store's own does,
// so that a copy of the folder put back leaves it as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace Hearth::Platform {

class Database;
class LocalServices;

class LocalStore final : public Store {
 public:
  explicit LocalStore(LocalServices& services) : _services(services) {}

  void Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) override;
  const std::vector<StoreProduct>& Products() const override { return _products; }
  void InitiatePurchase(const std::string& productId, const std::string& playerId) override;
  void FinishTransaction(const StoreProduct& product) override;

  // Where the store keeps its record of the payments made in a data folder: in the state directory, named by the
  // folder's place, so that a copy of the folder put back in its place finds it, and each other folder has its own.
  // Empty in memory.
  static std::filesystem::path RecordPath(const std::filesystem::path& dataDirectory);
  // Opens the record as StoreLedger, unless it is open, and takes in the payments of the save's copy that it lacks. A
  // folder of an older game has its store.db moved out; where the save is new, a record left by an earlier one is kept
  // beside, as the folder's was moved away with it. A record that cannot be opened is a ServiceError.
  static void OpenLedger(LocalServices& services, bool isNewSave);

 private:
  Engine::Task<> Connect(StoreListener* listener, std::vector<ProductDefinition> catalogue);
  Engine::Task<> Purchase(std::string productId, std::string playerId);
  Engine::Task<std::optional<PurchaseFailureReason>> AskPlayer(StoreProduct product);
  void Pay(const std::string& productId, const std::string& playerId, std::string& number);
  static void OpenRecord(LocalServices& services, bool isNewSave);
  static void AddCopyColumns(Database& online);
  static void TakeInSavesCopy(LocalServices& services);
  void RenumberSavesCopy();
  std::vector<std::string> Undelivered();
  void CopyToSave(const std::string& number);
  Database& Ledger();
  void Deliver(const std::string& transactionNumber);
  const StoreProduct* FindProduct(const std::string& productId) const;

  LocalServices& _services;
  StoreListener* _listener = nullptr;
  std::vector<StoreProduct> _products;
  bool _isSheetOpen = false;
  bool _isLedgerFailureLogged = false;
};

}  // namespace Hearth::Platform
