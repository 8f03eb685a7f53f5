/*
 * Matches a trigger notice against the conditions of an offer. A condition first compares its kind
 * with the notice's, then, where the kind calls for it, compares its number with the player's
 * resources, storage or advert count.
 */
#include "offers/domain/trigger_condition_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Tracking {

using Csv::TriggerConditionData;

namespace {

// A negative triggerNumber switches the threshold off, so the kind of notice is enough. Otherwise
// the amount left may equal the number: with 10, having 10 is met and 11 is not.
bool IsResourceLacking(const TriggerConditionData& data) {
  return data.triggerNumber < 0 ||
         PlayerResourceUtils::GetResourceNumber(data.triggerResourceType, data.triggerResourceId) <= data.triggerNumber;
}

bool IsStorageLacking(const TriggerConditionData& data) {
  // The casts keep the fraction: 40 used of 50 is 80 percent, which meets a threshold of 75, where
  // integer division would give 0.
  const auto used = static_cast<float>(Player::Item().GetInventoryCapacity());
  const auto limit = static_cast<float>(Player::Building().GetInventoryLimit());
  return data.triggerNumber < 0 || used / limit * 100 >= static_cast<float>(data.triggerNumber);
}

// The source filters the advert that triggers, while the count is of all adverts ever watched.
bool HasWatchedEnough(const TriggerConditionData& data, EarnSource source) {
  // A triggerResourceType of 0 or less accepts an advert from whichever source.
  if (data.triggerResourceType > 0 && data.triggerResourceType != static_cast<int>(source)) return false;
  return Player::Tracking().AdCount >= data.triggerNumber;
}

}  // namespace

bool TriggerConditionService::IsConditionMet(const TriggerNotice& notice,
                                             const std::vector<TriggerConditionData>& conditions) const {
  // An empty list is met by whatever notice comes. Two different known kinds in one list can't be
  // met together, since a notice carries a single kind.
  return std::ranges::all_of(conditions,
                             [&](const TriggerConditionData& data) { return IsConditionMet(notice, data); });
}

bool TriggerConditionService::IsConditionMet(const TriggerNotice& notice, const TriggerConditionData& data) const {
  const bool isOwnKind = notice.TriggerType == data.triggerType;
  switch (data.triggerType) {
    case TriggerConditionType::RESOURCE_LACK: return isOwnKind && IsResourceLacking(data);
    case TriggerConditionType::ADS_VIEW: return isOwnKind && HasWatchedEnough(data, notice.AdvertSource);
    case TriggerConditionType::STORAGE_LACK: return isOwnKind && IsStorageLacking(data);
    case TriggerConditionType::ITEM_EXCHANGE: return isOwnKind;
    default: return true;
  }
}

}  // namespace Com::Orvan::Vode::Tracking
