/*
 * Gives rewards to the player, logs them and announces them. Add checks the room first and then
 * hands over to AddWithoutValidate, which passes each reward through Grant and Apply, marks the
 * save once and publishes the outbound message. Apply signals each change as it is made, so a
 * signal can go out while later rewards of the list are still to come, whereas the outbound
 * message follows the whole list. ValidateOutsideReward stands apart: Add does not call it, so a
 * caller with outside rewards must do so first.
 */
#include "kernel/domain/resources/reward_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "foundation/signals.h"
#include "kernel/domain/analytics/event_log.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/money/money_services.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode {

namespace {

// Each case changes the player before it signals, so listeners find the new state. A kind without
// a case changes nothing and signals nothing.
void Apply(const Resource& reward) {
  switch (reward.resourceType) {
    case ResourceType::MONEY:
      Singleton::Of<Money::MoneyResourceService>().Add(reward);
      return VodeMessenger::Publish(Signals::DataMoneyUpdated, true);
    case ResourceType::ITEM:
      Player::Item().AddItem(reward.resourceId, reward.resourceNumber);
      return VodeMessenger::Publish(Signals::DataItemUpdated, reward);
    case ResourceType::AVATAR:
      // Ownership is a flag, so a number above one, or a second grant of the same avatar, adds
      // nothing more. Frames work the same way.
      Player::Money().Avatars[reward.resourceId] = true;
      return VodeMessenger::Publish(Signals::DataAvatarUpdated, true);
    case ResourceType::FRAME:
      Player::Money().Frames[reward.resourceId] = true;
      return VodeMessenger::Publish(Signals::DataFrameUpdated, true);
    case ResourceType::DECORATION:
      // One, whatever the number.
      Player::Building().AddBuildingToStorage(reward.resourceId);
      return VodeMessenger::Publish(Signals::DataDecorationUpdated, true);
    default: return;
  }
}

void Grant(const Resource& reward, EarnSource source, const SourceId& sourceId) {
  // This check matters most for avatars, frames and decorations. Their cases in Apply ignore the
  // number, so a reward of 0 would otherwise still be given.
  if (reward.resourceNumber <= 0) return;
  Apply(reward);
  // A reward is logged either as bought or as earned, and the source alone decides which.
  if (source == EarnSource::IAPProductBuy) {
    Manager::FirebaseResourceTracker::LogResourceBuyEvent(reward, source, sourceId);
  } else {
    Manager::FirebaseResourceTracker::LogResourceEarnedEvent(reward, source, sourceId);
  }
}

// What is bought with gems may overfill the storage.
int ValidateStorage(int64_t slots, EarnSource source) {
  if (source == EarnSource::ItemBuy) return LogicCode::SUCCESS;
  return Singleton::Of<ItemResourceService>().ValidateNumberItemAdd(slots);
}

}  // namespace

int RewardService::ValidateReward(const Resource& reward, EarnSource source) const {
  return ValidateStorage(ItemUtils::GetNumberItem(reward), source);
}

int RewardService::ValidateReward(const std::vector<Resource>& rewards, EarnSource source) const {
  const int64_t foods = ItemUtils::GetNumberFood(rewards);
  // Food is checked before storage, so a list that fails both returns the food code. The exemption
  // for ItemBuy lies in ValidateStorage, so a list bought with gems is still held to the food
  // limit.
  if (const int code = Singleton::Of<ItemResourceService>().ValidateNumberFoodAdd(foods)) return code;
  return ValidateStorage(ItemUtils::GetNumberItem(rewards), source);
}

// Stops at the first reward that cannot be granted and logs that one. An empty list passes.
int RewardService::ValidateOutsideReward(const std::vector<Resource>& rewards) {
  for (const Resource& reward : rewards) {
    if (ResourceUtils::IsGrantableFromOutside(reward)) continue;
    Log::Error("The game cannot grant {} of resource {}", reward.resourceNumber, reward.GetUniqueTag());
    return LogicCode::INVALID_INPUT_DATA;
  }
  return LogicCode::SUCCESS;
}

int RewardService::Add(Resource reward, EarnSource source, const SourceId& sourceId) {
  if (const int code = ValidateReward(reward, source)) return code;
  AddWithoutValidate(reward, source, sourceId);
  return LogicCode::SUCCESS;
}

int RewardService::Add(std::vector<Resource> rewards, EarnSource source, const SourceId& sourceId) {
  // The size has to be taken before the list is moved into the next call.
  const SourceIds sourceIds = SourceIds::Repeat(sourceId, rewards.size());
  return Add(std::move(rewards), source, sourceIds);
}

int RewardService::Add(std::vector<Resource> rewards, EarnSource source, const SourceIds& sourceIds) {
  // The whole list is judged before the first grant, so a refusal cannot leave half of it given.
  if (const int code = ValidateReward(rewards, source)) return code;
  AddWithoutValidate(std::move(rewards), source, sourceIds);
  return LogicCode::SUCCESS;
}

// Looks at no limit, so a caller that must respect the player's room goes through Add.
void RewardService::AddWithoutValidate(Resource reward, EarnSource source, const SourceId& sourceId) {
  Grant(reward, source, sourceId);
  Singleton::Of<SnapshotService>().Save();
  VodeMessenger::PublishOutbound(RewardSingleAddOutbound{.Reward = reward, .Source = source});
}

void RewardService::AddWithoutValidate(std::vector<Resource> rewards, EarnSource source, const SourceId& sourceId) {
  const SourceIds sourceIds = SourceIds::Repeat(sourceId, rewards.size());
  AddWithoutValidate(std::move(rewards), source, sourceIds);
}

void RewardService::AddWithoutValidate(std::vector<Resource> rewards, EarnSource source, const SourceIds& sourceIds) {
  // Each reward takes the source id at its own position. One that Grant skips still uses up its
  // position, which keeps the later ones in step.
  for (int index = 0; const Resource& reward : rewards) Grant(reward, source, sourceIds.At(index++));
  Singleton::Of<SnapshotService>().Save();
  // The list is moved only here, after the loop has finished reading it.
  VodeMessenger::PublishOutbound(RewardAddOutbound{.Rewards = std::move(rewards), .Source = source});
}

}  // namespace Com::Orvan::Vode
