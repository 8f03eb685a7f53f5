// Opens limited-time offers on payments, rewards and adverts, and moves them on by the clock. It asks for no save: a
// new offer goes out with the change that caused it.
#pragma once

#include <functional>
#include "offers/domain/state/iap_limited_offer.h"
#include "offers/domain/trigger_condition_service.h"

namespace Com::Orvan::Vode::LimitedOffer {

class LimitedOfferService {
 public:
  void RefreshOffer();
  // Opens at most one, drawn from the candidates.
  void UpdateOffer(const Tracking::TriggerNotice& notice);
  // For each group that could open now, its first product that fits the player. Stores nothing.
  std::vector<Purchase::IAPLimitedOffer> GenerateOffer(const Tracking::TriggerNotice& notice) const;

  // Run by UpdateOffer once the closed offers are gone and before a new one is drawn. The shop sets it when the game
  // starts, to forget that it announced the offers that closed.
  std::function<void()> OnOffersClosed = [] {};
};

}  // namespace Com::Orvan::Vode::LimitedOffer
