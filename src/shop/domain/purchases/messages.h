// The grant of a paid product, the request for the event packs on sale, and the store's two answers.
#pragma once

#include "foundation/signals.h"
#include "gamedata/tables/shop_tables.h"
#include "platform/store.h"

namespace Com::Orvan::Vode::Purchase {

struct IAPPurchaseInbound : IVodeInbound {
  Platform::StoreProduct Product;
};
struct IAPPurchaseOutbound : Outbound<IAPPurchaseOutbound> {
  // The base product, where `Product` may be a segment's variant of it.
  std::string ProductId;
  Platform::StoreProduct Product;
  const Csv::IAPProduct::Entry* ProductEntry = nullptr;
  std::vector<Resource> Rewards;
};

struct IAPEventPackGetInbound : IVodeInbound {};
struct IAPEventPackGetOutbound : Outbound<IAPEventPackGetOutbound> {
  // By button group.
  OrderedMap<int, std::vector<Csv::IAPEventPack::Entry>> Packs;
};

struct PurchaseFailedMessage {
  Platform::StoreProduct Product;
  std::string Reason;
};

}  // namespace Com::Orvan::Vode::Purchase

namespace Com::Orvan::Vode::Signals {

inline constexpr Channel<Platform::StoreProduct> PurchaseSuccess{MessageType::PurchaseSuccess};
inline constexpr Channel<Purchase::PurchaseFailedMessage> PurchaseFailed{MessageType::PurchaseFailed};

}  // namespace Com::Orvan::Vode::Signals
