// The in-app store: a catalogue of consumable products, and purchases of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/task/task.h"

namespace Hearth::Platform {

struct ProductDefinition {
  std::string Id;
  std::string StoreId;
};

struct StoreProduct {
  std::string Id;
  std::string StoreId;
  std::string LocalizedPriceText;
  double LocalizedPrice = 0;
  std::string CurrencyCode;
  // Set only on a product that was paid for. The receipt is JSON whose "Payload" is a JSON text holding "json" and
  // "signature".
  std::string TransactionId;
  std::string Receipt;
  std::string OriginalTransactionId;
  bool IsRestored = false;
  // The account that paid, as the game named it when it began the purchase. Empty for a purchase of an older game.
  std::string PlayerId;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

std::string_view NameOf(PurchaseFailureReason reason);

enum class PurchaseProcessing { Complete, Pending };

// Why the store did not start.
enum class StoreStartFailure {
  // It cannot be reached now; a later start may.
  Unavailable,
  // Its record of the payments cannot be opened or made, as where its folder may not be written: nothing can be bought
  // until that is mended. The reason names the file and why.
  RecordUnusable,
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreStartFailure failure, const std::string& reason) = 0;
  // A purchase left Pending is delivered again at every start until it is finished.
  virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  // The listener must live as long as the game runs. Unfinished purchases follow OnInitialized.
  virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  // Answered exactly once, by ProcessPurchase or OnPurchaseFailed. A ServiceError before Initialize.
  // The paid product carries `playerId`, whoever is playing by the time that it is delivered.
  virtual void InitiatePurchase(const std::string& productId, const std::string& playerId) = 0;
  // Ends a paid purchase that ProcessPurchase left pending.
  virtual void FinishTransaction(const StoreProduct& product) = 0;
};

// The view that asks the player to buy or cancel.
class PurchaseSheet {
 public:
  virtual ~PurchaseSheet() = default;

  virtual Engine::Task<bool> Confirm(StoreProduct product) = 0;
};

}  // namespace Hearth::Platform
