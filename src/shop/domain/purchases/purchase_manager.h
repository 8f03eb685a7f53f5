// The game's front to the store. A view starts a purchase here and hears of its grant as an IAPPurchaseOutbound.
//
// A paid transaction is granted exactly once: it is finished only after its grant and its log document have been saved
// together and the cloud holds them, and one that is delivered again while that document exists is only finished.
#pragma once

#include <optional>
#include <set>

#include "shop/domain/purchases/messages.h"

namespace Com::Orvan::Vode::Purchase {

// What the player sees of a purchase outside the view that started it. The shell provides it.
class PurchaseFeedback {
 public:
  virtual ~PurchaseFeedback() = default;

  virtual void ShowLoading(bool isShow) = 0;
  virtual void ShowFailure(const std::string& reason) = 0;
  // The store cannot open its record of payments, so nothing can be bought: `reason` names the file and why.
  virtual void ShowStoreClosed(const std::string& reason) = 0;
};

// Follows up the store's answers.
class PurchaseProcessor {
 public:
  PurchaseProcessor();

  // In this run of the game.
  bool IsPurchaseAtLeastOnce = false;

 private:
  Task<> OnPurchaseSuccess(Platform::StoreProduct product);
  void OnPurchaseFailed(const PurchaseFailedMessage& message);

  std::set<std::string> _deliveredTransactions;
};

class PurchaseListener final : public Platform::StoreListener {
 private:
  void OnInitialized() override;
  void OnInitializeFailed(Platform::StoreStartFailure failure, const std::string& reason) override;
  Platform::PurchaseProcessing ProcessPurchase(const Platform::StoreProduct& product) override;
  void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) override;
};

class PurchaseManager {
 public:
  // After login. A store that fails to start is started again until it does.
  void Init();
  Task<> RetryInit();
  void SetModule(Platform::Store& controller) {
    _controller = &controller;
    _closedBecause.reset();
  }
  // Why the store cannot start for now, kept to tell a player who would buy meanwhile, where the player can mend it.
  void SetStartFailure(Platform::StoreStartFailure failure, const std::string& reason);

  void Purchase(const Csv::IAPProduct::Entry& product);

  // Null when there is none, or the store is not ready.
  const Platform::StoreProduct* GetProduct(const Csv::IAPProduct::Entry& product) const;
  const Csv::IAPProduct::Entry* GetProduct(const Platform::StoreProduct& product) const;

 private:
  PurchaseProcessor& _processor = Singleton::Of<PurchaseProcessor>();
  Platform::Store* _controller = nullptr;
  std::optional<std::string> _closedBecause;
};

namespace PurchaseExtension {

std::vector<Platform::ProductDefinition> CreateProductCatalog();
bool IsNeedGetPriceFromCsv(const Platform::StoreProduct& product);
// Empty without a product.
std::string GetLocalizedPriceString(const Platform::StoreProduct* product);
std::string GetLocalizedPriceString(const Csv::IAPProduct::Entry& product);

}  // namespace PurchaseExtension

}  // namespace Com::Orvan::Vode::Purchase

namespace Game::Scripts {

using Vode::Purchase::IAPPurchaseOutbound;
using Vode::Purchase::PurchaseManager;
namespace PurchaseExtension = Vode::Purchase::PurchaseExtension;

}  // namespace Game::Scripts
