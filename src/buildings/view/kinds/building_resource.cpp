/*
 * Ties a building's reward stacks to two bubbles, one for claiming and one for the time left.
 * SetupData connects them once the building is owned or its construction succeeds, and UpdateUI
 * redraws them from the stacks after that. A claim goes out as an inbound message, and its result
 * comes back as an outbound one that the building checks against its own cell.
 */
#include "buildings/view/kinds/building_resource.h"

#include "buildings/view/kinds/world_building_resource_icon.h"
#include "buildings/view/kinds/world_building_resource_regen_time_icon.h"
#include "gamedata/building_ids.h"
#include "kernel/domain/items/item_limits.h"
#include "offers/view/pack_suggestions.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

namespace {

constexpr double TimeBubbleSeconds = 10;

}  // namespace

void BuildingResource::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_worldResourceIcon, "resource_claim");
  bind(worldRegenTimeIcon, "resource_time");
}

void BuildingResource::InitSubscriber() {
  Building::InitSubscriber();
  // Results are matched by cell, so that a speed-up or an advert redraws just the building it was
  // for.
  const auto update = [this](const auto& result) {
    if (result.IsSuccess() && StandsOn(result.Position)) UpdateUI();
  };
  _subscriptions.On<BuildingResourceClaimOutbound>(this, &BuildingResource::OnClaimOutbound);
  _subscriptions.On<BuildingResourceSpeedUpOutbound>(update);
  _subscriptions.On<BuildingResourceWatchAdsOutbound>(update);
}

void BuildingResource::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  Building::Initialize(id, cell, isOwned, constructionSource);
  if (isOwned) SetupData();
}

void BuildingResource::ConstructBuildingSuccess() {
  Building::ConstructBuildingSuccess();
  SetupData();
}

bool BuildingResource::IsProducing() const {
  return !BuildingUtils::IsFoundationBuilding(Id) && !BuildingUtils::IsBrokenBuilding(Id) &&
         VodeLoader::GetCsv<Csv::BuildingResourceData>().data.Find(Id);
}

void BuildingResource::SetupData() {
  // The stacks are brought up to date before anything is drawn from them.
  PlayerBuildingInMap->RefreshBuildingResource();
  if (!IsProducing()) return;
  _worldResourceIcon->Initialize(*this);
  // Sets the maximum that the icon prints, so it has to come before UpdateUI.
  _worldResourceIcon->SetupUI(Stacks().Data);
  worldRegenTimeIcon->Initialize(*this);
  UpdateUI();
}

void BuildingResource::UpdateUI() {
  if (!IsProducing()) return;
  _worldResourceIcon->UpdateUI(Stacks().NumberStack);
  _worldResourceIcon->SetActive(Stacks().IsCanClaim());
  Stacks().IsReachedMaxRegenStack() ? worldRegenTimeIcon->RemoveTime() : worldRegenTimeIcon->RegisterTime();
  HideTime();
}

void BuildingResource::ShowTime() {
  // While the bubble is up, another call neither adds a second timer nor extends the ten seconds.
  if (std::exchange(_isShowingTime, true)) return;
  worldRegenTimeIcon->SetActive(true);
  worldRegenTimeIcon->After(TimeBubbleSeconds, [this] { HideTime(); });
}

void BuildingResource::HideTime() {
  _isShowingTime = false;
  worldRegenTimeIcon->SetActive(false);
  // A hide left pending would cut the next bubble short: shown at 0 s, hidden at 4 s and shown
  // again at 5 s, it would vanish at 10 s, after half its time.
  worldRegenTimeIcon->CancelDelayedCalls();
}

Task<> BuildingResource::SelectWithTargetItem(int) {
  if (State != BuildingState::IDLE) return {};
  if (!IsProducing()) {
    OpenUpgradingModal();
  } else if (Stacks().IsCanClaim()) {
    ClaimReward();
  } else {
    ShowTime();
    return OpenDefaultModal();
  }
  return {};
}

void BuildingResource::ClaimReward() {
  if (ValidateRewards()) return VodeMessenger::PublishInbound(BuildingResourceClaimInbound{.Position = TileMapPos});
  Purchase::PurchaseSuggestUtils::TriggerPackContainStoragePoint();
}

// The claim's own test of room: the slots that its items take may fill the storage to its limit.
bool BuildingResource::ValidateRewards() const {
  // Room is asked for all held stacks together: if the rewards of one stack count as 2 and 3
  // stacks are held, 6 must fit.
  const int64_t slots = Counts::Multiply(ItemUtils::GetNumberItem(Stacks().Data.rewards), Stacks().NumberStack);
  return Singleton::Of<ItemResourceService>().ValidateNumberItemAdd(slots) == LogicCode::SUCCESS;
}

void BuildingResource::OnClaimOutbound(const BuildingResourceClaimOutbound& result) {
  if (!result.IsSuccess() || !StandsOn(result.Position)) return;
  VodeMessenger::Publish(Signals::ShowOffWorldSpaceFlyingRewards,
                         {result.Rewards, GetNode().Position(), FlyingItemData::Staged});
  if (result.IsBroken) {
    // Another building type takes over this cell, so this one is not redrawn.
    MapManager::Instance()->mapGenerator->ReplaceBuildingInMap(result.TypeAfterBroken, TileMapPos);
    return;
  }
  UpdateUI();
  // UpdateUI ends by hiding the time bubble, so showing it has to come after.
  ShowTime();
}

}  // namespace Game::Scripts::Buildings
