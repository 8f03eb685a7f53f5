// One opening of a group of limited-time offers: on sale, then cooling down, then gone.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::LimitedOffer::LimitedOfferState {

inline constexpr int OPENED = 1;
inline constexpr int IN_INTERVAL = 2;
inline constexpr int CLOSED = 3;

}  // namespace Com::Orvan::Vode::LimitedOffer::LimitedOfferState

namespace Com::Orvan::Vode::Purchase {

class IAPLimitedOffer {
 public:
  void Describe(Fields& field);

  void SetData(std::string productId, int countDown);
  void ToIntervalState();
  // The cool-down counts from the refresh that finds the sale over, however long ago it ran out.
  void Refresh();

  int Group = 0;
  int State = LimitedOffer::LimitedOfferState::OPENED;
  std::string ProductId;
  DateTime TriggerTime = ZeroDateTime;
  // When the sale is due to end, or did.
  DateTime CloseTime = ZeroDateTime;
  // In this opening.
  int BuyCount = 0;
};

}  // namespace Com::Orvan::Vode::Purchase
