// Decides whether the result that was just published meets an offer's conditions. Each kind of condition is met only
// by its own kind of result, and then looks at the player's state after the change.
#pragma once

#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/messages.h"

namespace Com::Orvan::Vode::Tracking {

// What a condition needs to know of a result.
struct TriggerNotice {
  TriggerNotice(const CostSingleRemoveOutbound&) : TriggerType(TriggerConditionType::RESOURCE_LACK) {}
  TriggerNotice(const CostRemoveOutbound&) : TriggerType(TriggerConditionType::RESOURCE_LACK) {}
  TriggerNotice(const RewardSingleAddOutbound&) : TriggerType(TriggerConditionType::STORAGE_LACK) {}
  TriggerNotice(const RewardAddOutbound&) : TriggerType(TriggerConditionType::STORAGE_LACK) {}
  TriggerNotice(const Item::ItemExchangeOutbound&) : TriggerType(TriggerConditionType::ITEM_EXCHANGE) {}
  // An advert watched to its end, which the shop announces.
  static TriggerNotice AdvertWatched(EarnSource source) {
    return TriggerNotice(TriggerConditionType::ADS_VIEW, source);
  }

  // The kind of condition that it can meet.
  int TriggerType;
  EarnSource AdvertSource{};

 private:
  TriggerNotice(int triggerType, EarnSource advertSource) : TriggerType(triggerType), AdvertSource(advertSource) {}
};

class TriggerConditionService {
 public:
  bool IsConditionMet(const TriggerNotice& notice, const std::vector<Csv::TriggerConditionData>& conditions) const;
  // A condition of an unknown kind counts as met.
  bool IsConditionMet(const TriggerNotice& notice, const Csv::TriggerConditionData& data) const;
};

}  // namespace Com::Orvan::Vode::Tracking
