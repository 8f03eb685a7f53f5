/*
 * Takes a purchase from the player's tap to the store, and the store's answer on to the grant.
 * PurchaseManager checks that a product can be sold and asks the store; the answers reach
 * PurchaseListener, which passes them on as signals to PurchaseProcessor. The processor asks the
 * cloud whether the transaction was granted before, and then either finishes it or publishes the
 * request to grant it. Since the listener answers each delivery with Pending, a transaction stays
 * open until FinishTransaction is called. The processor must have subscribed before the store
 * delivers anything.
 */
#include "shop/domain/purchases/purchase_manager.h"

#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "platform/service_error.h"
#include "services/domain/analytics/milestones.h"
#include "shop/domain/purchases/purchase_log_service.h"
#include "shop/domain/purchases/purchase_services.h"
#include "shop/domain/purchases/purchase_utils.h"

namespace Com::Orvan::Vode::Purchase {

using Platform::PurchaseFailureReason;
using Platform::StoreProduct;

namespace {

constexpr double RetrySeconds = 2;
// The overlay goes after this time even if the store has not answered, so a silent store cannot
// block the screen.
constexpr double LongestLoadingSeconds = 5;

// Find may return null, and then nothing is shown: a purchase goes on without a shell.
void ShowLoading(bool isShow) {
  if (auto* feedback = Singleton::Find<PurchaseFeedback>()) feedback->ShowLoading(isShow);
}

void ShowFailure(std::string_view reason) {
  if (auto* feedback = Singleton::Find<PurchaseFeedback>()) feedback->ShowFailure(std::string(reason));
}

Task<> ShowLoadingForAWhile() {
  ShowLoading(true);
  co_await Delay(LongestLoadingSeconds);
  ShowLoading(false);
}

}  // namespace

PurchaseProcessor::PurchaseProcessor() {
  VodeMessenger::Subscribe(Signals::PurchaseSuccess,
                           [this](const StoreProduct& product) { OnPurchaseSuccess(product).Forget(); });
  VodeMessenger::Subscribe(Signals::PurchaseFailed,
                           [this](const PurchaseFailedMessage& message) { OnPurchaseFailed(message); });
}

// The product is taken by value because the task outlives the signal that carried it.
Task<> PurchaseProcessor::OnPurchaseSuccess(StoreProduct product) {
  // A transaction delivered twice in one run is followed up once. The id goes in before the first
  // wait, so a second delivery is dropped even while the first still waits for the cloud. The set
  // is not saved, so the next start begins with an empty one.
  if (!_deliveredTransactions.insert(product.TransactionId).second) co_return;
  const bool isGranted = co_await Singleton::Of<PurchaseLogService>().AskUntilKnownIfGranted(product.TransactionId);
  // Until now the overlay has kept the player from buying the same offer again.
  if (IsPurchaseAtLeastOnce) ShowLoading(false);
  // This is a grant whose finish never came about, for instance because the game was closed in
  // between. Granting again would pay out twice, so only the finish is made up for.
  if (isGranted) {
    Singleton::Of<Platform::Store>().FinishTransaction(product);
    co_return;
  }

  // A player who is being replaced would take the grant with them, and one who did not pay must not. The payer may
  // come back in this run; if not, the store delivers the purchase again at the next start.
  auto& saving = Singleton::Of<SnapshotService>();
  // The id is read anew on each call, so a change of player during the wait is noticed. A product
  // without a player id goes to whoever is playing.
  const auto isPayerPlaying = [&] { return product.PlayerId.empty() || product.PlayerId == Player::Id(); };
  bool isLogged = false;
  // Both conditions must hold in the same frame, and nothing is awaited between this loop and the
  // publishing of the request.
  while (!saving.CanSave() || !isPayerPlaying()) {
    // The exchange lets the warning through once instead of on each frame, and only when the payer
    // is what is missing, not the ability to save.
    if (saving.CanSave() && !std::exchange(isLogged, true)) {
      Log::Warning("The purchase {} waits for {}, who paid for it", product.TransactionId, product.PlayerId);
    }
    co_await NextFrame();
  }
  // Reported only here, past the check for an earlier grant, so a transaction that was already
  // granted is not reported as a new sale.
  Singleton::Of<Manager::AppsFlyerManager>().ValidateAndSendIAPEvent(product);
  Singleton::Of<Manager::ByteBrewManager>().SendIAPEvent(product);
  VodeMessenger::PublishInbound(IAPPurchaseInbound{.Product = product});
  // No view is waiting to show the rewards of a purchase left over from an earlier run.
  if (!IsPurchaseAtLeastOnce) VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
}

void PurchaseProcessor::OnPurchaseFailed(const PurchaseFailedMessage& message) {
  ShowFailure(message.Reason);
  Singleton::Of<PurchaseLogService>()
      .LogTransaction(LogicCode::PURCHASE_FAILED, message.Product, message.Reason)
      .Forget();
}

void PurchaseListener::OnInitialized() { Singleton::Of<PurchaseManager>().SetModule(Singleton::Of<Platform::Store>()); }

// The reason is stored before the retry is scheduled, so a player who taps during the pause can be
// told. Each failed attempt comes back here and schedules the next.
void PurchaseListener::OnInitializeFailed(Platform::StoreStartFailure failure, const std::string& reason) {
  auto& manager = Singleton::Of<PurchaseManager>();
  manager.SetStartFailure(failure, reason);
  manager.RetryInit().Forget();
}

// Pending keeps the payment open in the store while the grant is still being checked and saved.
// Reporting it as complete here would lose the purchase if the game closed before the save.
Platform::PurchaseProcessing PurchaseListener::ProcessPurchase(const StoreProduct& product) {
  VodeMessenger::Publish(Signals::PurchaseSuccess, product);
  return Platform::PurchaseProcessing::Pending;
}

void PurchaseListener::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  ShowLoading(false);
  VodeMessenger::Publish(Signals::PurchaseFailed, {product, std::string(NameOf(reason))});
}

// The catalogue is built again for each attempt.
void PurchaseManager::Init() {
  Log::Guard([] {
    Singleton::Of<Platform::Store>().Initialize(Singleton::Of<PurchaseListener>(),
                                                PurchaseExtension::CreateProductCatalog());
  });
}

Task<> PurchaseManager::RetryInit() {
  co_await Delay(RetrySeconds);
  Init();
}

// The old reason is cleared first, so that it does not outlive a later failure of another kind.
void PurchaseManager::SetStartFailure(Platform::StoreStartFailure failure, const std::string& reason) {
  _closedBecause.reset();
  if (failure == Platform::StoreStartFailure::RecordUnusable) _closedBecause = reason;
}

void PurchaseManager::Purchase(const Csv::IAPProduct::Entry& product) {
  if (!_controller && _closedBecause) {
    if (auto* feedback = Singleton::Find<PurchaseFeedback>()) feedback->ShowStoreClosed(*_closedBecause);
    return;
  }
  if (!_controller) return ShowFailure(NameOf(PurchaseFailureReason::PurchasingUnavailable));
  // Asked before any money is taken, because PurchaseService::Purchase cannot grant a product
  // without rewards. The tables of rewards go by base id, so a segment's variant is looked up
  // under its base product.
  if (!Singleton::Of<PurchaseRewardService>().GetReward(PurchaseUtils::GetBaseProductId(product.vodeProductId))) {
    return ShowFailure(NameOf(PurchaseFailureReason::ProductUnavailable));
  }

  ShowLoadingForAWhile().Forget();
  try {
    _controller->InitiatePurchase(product.vodeProductId, Player::Id());
    _processor.IsPurchaseAtLeastOnce = true;
  } catch (const Platform::ServiceError& failure) {
    Log::Exception(failure);
    // The request itself failed, so the overlay is taken down here instead of waiting for its time
    // to run out.
    ShowLoading(false);
  }
}

// The result points into the store's own list, so look it up again rather than keep it.
const StoreProduct* PurchaseManager::GetProduct(const Csv::IAPProduct::Entry& product) const {
  if (!_controller) return nullptr;
  const std::vector<StoreProduct>& products = _controller->Products();
  const auto found = std::ranges::find(products, product.vodeProductId, &StoreProduct::Id);
  return found == products.end() ? nullptr : &*found;
}

const Csv::IAPProduct::Entry* PurchaseManager::GetProduct(const StoreProduct& product) const {
  return PurchaseUtils::FindProduct(product.Id);
}

std::vector<Platform::ProductDefinition> PurchaseExtension::CreateProductCatalog() {
  std::vector<Platform::ProductDefinition> catalogue;
  // The first id is the game's own, by which GetProduct later finds the product in the store's
  // list; the second is the one from the table's storeId.
  for (const auto& [id, row] : VodeLoader::GetCsv<Csv::IAPProduct>().data) catalogue.push_back({id, row.storeId});
  return catalogue;
}

bool PurchaseExtension::IsNeedGetPriceFromCsv(const StoreProduct& product) {
  return product.LocalizedPriceText.empty();
}

// The store's text comes first. The table's price stands in only when that text is empty and the
// product has a row: 4.99 then shows as "4.99", without a currency.
std::string PurchaseExtension::GetLocalizedPriceString(const StoreProduct* product) {
  if (!product) return {};
  const auto* row = PurchaseUtils::FindProduct(product->Id);
  return row && IsNeedGetPriceFromCsv(*product) ? fmt::format("{}", row->price) : product->LocalizedPriceText;
}

// Until the store is ready there is no product, so this gives an empty text and not the table's
// price.
std::string PurchaseExtension::GetLocalizedPriceString(const Csv::IAPProduct::Entry& product) {
  return GetLocalizedPriceString(Singleton::Of<PurchaseManager>().GetProduct(product));
}

}  // namespace Com::Orvan::Vode::Purchase
