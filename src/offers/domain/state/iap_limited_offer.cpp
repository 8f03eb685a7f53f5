/*
 * Holds the state and times of one offer. SetData starts the sale, and Refresh takes it through
 * the cool-down to CLOSED by comparing the clock with the group's row.
 */
#include "offers/domain/state/iap_limited_offer.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Purchase {

using namespace LimitedOffer::LimitedOfferState;

void IAPLimitedOffer::Describe(Fields& field) {
  field(Group, "group", "0");
  field(State, "state", "1");
  field(ProductId, "product_id", "2");
  field(TriggerTime, "trigger_time", "3");
  field(CloseTime, "close_time", "4");
  field(BuyCount, "buy_count", "5");
}

void IAPLimitedOffer::SetData(std::string productId, int countDown) {
  ProductId = std::move(productId);
  State = OPENED;
  TriggerTime = TimeManager::Time();
  CloseTime = TriggerTime + Seconds(countDown);
  BuyCount = 0;
}

void IAPLimitedOffer::ToIntervalState() {
  State = IN_INTERVAL;
  CloseTime = TimeManager::Time();
}

void IAPLimitedOffer::Refresh() {
  const auto* group = VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().data.Find(Group);
  // Without its group's row the offer keeps its state.
  if (!group) return;
  // With a countDown of 60 and an interval of 30, an offer opened at 0 and first refreshed at 100
  // gets CloseTime 100 and closes from 130 on.
  if (State == OPENED && TimeManager::Time() - TriggerTime >= Seconds(group->countDown)) ToIntervalState();
  if (State == IN_INTERVAL && TimeManager::Time() - CloseTime >= Seconds(group->interval)) State = CLOSED;
}

}  // namespace Com::Orvan::Vode::Purchase
