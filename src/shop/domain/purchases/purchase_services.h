// Granting what was paid for, and the event packs on sale.
#pragma once

#include <optional>

#include "shop/domain/purchases/messages.h"

namespace Com::Orvan::Vode::Purchase {

class PurchaseRewardService {
 public:
  // What a base product would grant now; none when its table has no row for it.
  std::optional<std::vector<Resource>> GetReward(const std::string& productId) const;

 private:
  static std::optional<std::vector<Resource>> GetRewardForRawPack(const std::string& productId);
  static std::optional<std::vector<Resource>> GetRewardForPiggyBank(const std::string& productId);
};

class PurchaseService {
 public:
  // The store's transaction is finished once the grant is saved, and stays pending if there is nothing to grant.
  IAPPurchaseOutbound Purchase(const IAPPurchaseInbound& request);

 private:
  static void OnAfterPurchase(const Csv::IAPProduct::Entry& entry);
  static Task<> SaveThenFinish(Platform::StoreProduct product);
};

class PurchaseEventService {
 public:
  IAPEventPackGetOutbound GetOpenPack(const IAPEventPackGetInbound& request);
  // One pack of each group, among those that hold `holding` if it is given. None without an open event.
  std::optional<std::vector<Csv::IAPEventPack::Entry>> GetPacksOnSale(std::optional<Resource> holding = {}) const;
};

}  // namespace Com::Orvan::Vode::Purchase
