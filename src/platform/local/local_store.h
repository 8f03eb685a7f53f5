// A test store that takes no money. A paid transaction stays pending in store.db until the game has finished it, and is
// delivered again where the save beside it lacks it.
#pragma once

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

 private:
  Engine::Task<> Connect(StoreListener* listener, std::vector<ProductDefinition> catalogue);
  Engine::Task<> Purchase(std::string productId, std::string playerId);
  Engine::Task<std::optional<PurchaseFailureReason>> AskPlayer(StoreProduct product);
  void AddPayerColumn();
  void OpenLedger();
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
