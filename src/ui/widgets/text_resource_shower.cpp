/*
 * Keeps two numbers for one resource: the real amount, re-read when the data changes, and the
 * shown one, which moves as costs and flying icons arrive. ShowStartValue brings them together at
 * loading's end or on a forced update. The tracked resource must be known before Init, which picks
 * the data signal by its type.
 */
#include "ui/widgets/text_resource_shower.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void TextResourceShower::Read(const Attributes& read) {
  read(trackResource.resourceId, "money");
  // Read after "money", so an item id replaces a money id if both are given.
  if (read(trackResource.resourceId, "item")) trackResource.resourceType = ResourceType::ITEM;
}

void TextResourceShower::Bind(Binder& bind) { bind(textResource, "amount"); }

void TextResourceShower::Init() {
  ListenToDataChanged();
  _subscriptions.On<RewardAddOutbound>(this, &TextResourceShower::OnRewardAddHandler);
  _subscriptions.On<CostRemoveOutbound>([this](const CostRemoveOutbound& result) {
    for (const Resource& cost : result.Costs) RemoveSingleResource(cost);
  });
  _subscriptions.On<CostSingleRemoveOutbound>(
      [this](const CostSingleRemoveOutbound& result) { RemoveSingleResource(result.Cost); });
  _subscriptions.On(Signals::ForceUpdateTextResource, this, &TextResourceShower::OnForceUpdateHandler);
  _subscriptions.On(Signals::LoadingStatusFinished, this, &TextResourceShower::OnLoadingFinished);
  ListenToFlyingItem();
}

void TextResourceShower::ListenToDataChanged() {
  if (trackResource.resourceType == ResourceType::MONEY) {
    // Data signals refresh only the real amount; the label waits for the icons.
    _subscriptions.On(Signals::DataMoneyUpdated, this, &TextResourceShower::OnDataMoneyUpdatedHandler);
  } else if (trackResource.IsItem()) {
    _subscriptions.On(Signals::DataItemUpdated, [this] { realValue = GetCurrentRealValue(); });
  } else {
    Log::Error("Missing track resource type {}", trackResource.resourceType);
  }
}

void TextResourceShower::ListenToFlyingItem() {
  _subscriptions.On(Signals::FlyingItemReached, this, &TextResourceShower::OnFlyingItemReached);
}

void TextResourceShower::ShowStartValue() {
  GetStartValue();
  ShowCapacity();
}

int64_t TextResourceShower::GetCurrentRealValue() const {
  return PlayerResourceUtils::GetResourceNumber(trackResource);
}

void TextResourceShower::RemoveSingleResource(const Resource& cost) {
  if (!IsMatchResource(cost)) return;
  // May go negative: 10 less a cost of 15 is kept as -5 and shown as 0, so that icons still to
  // land count up from the true balance.
  currentShowValue -= cost.resourceNumber;
  ShowCapacity();
}

void TextResourceShower::OnFlyingItemReached(const Resource& resource) {
  if (!IsMatchResource(resource)) return;
  // Each icon adds one, up to the real amount: from 7 with 10 held, three icons reach 10 and a
  // fourth adds nothing.
  if (currentShowValue < realValue) ++currentShowValue;
  ShowCapacity();
}

// Spending a reward whose icons are still in the air takes the count below zero for a moment.
void TextResourceShower::ShowCapacity() { textResource->SetNumber(std::max<int64_t>(0, currentShowValue)); }

}  // namespace Game::Scripts::UI
