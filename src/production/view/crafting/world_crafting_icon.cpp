/*
 * Drives the bubbles over a workshop, both the single icon and the spawner that keeps a set of
 * them. The spawner listens for the results of claiming, starting, speeding up and cancelling,
 * among others, and on success drops its icons and builds them again from the building's stored
 * jobs. A running icon ticks at a fixed interval; when its time is up it shows the tick, publishes
 * the completion and calls back into the spawner for a rebuild. A tap on a finished job sends a
 * claim, whose result reaches the spawner through those same subscriptions.
 */
#include "production/view/crafting/world_crafting_icon.h"

#include "buildings/view/building.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "offers/view/pack_suggestions.h"
#include "production/domain/crafting/messages.h"
#include "production/view/crafting/world_crafting_icon_spawner.h"
#include "ui/view.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Craft;

namespace {

// Of the first job in the sorted queue, and from each job to the next.
constexpr int TopLayer = 10;
// Three jobs get the layers 10, 7 and 4, so an earlier job covers a later one.
constexpr int LayerStep = 3;

const Csv::CraftingItemData& Recipes() { return VodeLoader::GetCsv<Csv::CraftingItemData>(); }

}  // namespace

void WorldCraftingIcon::Bind(Binder& bind) {
  bind(_countDownTimeText, "countdown");
  bind(_itemIcon, "icon");
  bind(_tickIcon, "tick");
}

void WorldCraftingIcon::OnEnable() {
  // Covers an icon that is switched off and on again while its job runs, because OnDisable has
  // stopped its ticks.
  if (_state == CraftState::CRAFTING) RegisterTime();
}

void WorldCraftingIcon::OnDisable() {
  if (!HearthJournalApplication::IsQuitting()) RemoveTime();
}

void WorldCraftingIcon::SetData(int itemType, Shared<PlayerBuildingCraft> craft, std::function<void()> onDoneCrafting) {
  _craft = std::move(craft);
  _onDoneCrafting = std::move(onDoneCrafting);
  // A snapshot. The end of the countdown does not change it, so a tap claims only after the icon
  // has been set up again with a job that is COMPLETED.
  _state = _craft->State;
  _itemIcon->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, itemType));
  // A finished job returns before the registration below, so its icon does not tick. The
  // completion signal goes out on this path too, again at each rebuild that finds the job
  // finished.
  if (_state == CraftState::COMPLETED) return SetComplete();

  _startTime = _craft->StartTime;
  _interval = BuildingUtils::GetCraftingInterval(Id(), _craft->CraftingId, Recipes());
  ShowCountdown();
  RegisterTime();
}

void WorldCraftingIcon::SetLayerRenderer(int layerIndex) { GetNode().GetOrAdd<Rect>().Raise = layerIndex; }

void WorldCraftingIcon::ShowCountdown() {
  _tickIcon->SetActive(false);
  _countDownTimeText->SetActive(true);
  _countDownTimeText->SetText(TimeManager::GetTimeForDisplay(TimeManager::GetCountDownTime(_startTime, _interval)));
}

void WorldCraftingIcon::SetComplete() {
  RemoveTime();
  _tickIcon->SetActive(true);
  _countDownTimeText->SetActive(false);
  VodeMessenger::Publish(Signals::BuildingCraftTimeComplete, building->TileMapPos);
}

Task<> WorldCraftingIcon::UpdateAtFixedInterval() {
  if (!IsActiveAndEnabled()) return {};
  // With an interval of 60 seconds, a tick at 59 redraws the countdown and one at 60 completes the
  // job.
  if (TimeManager::Time() - _startTime < std::chrono::seconds(_interval)) {
    ShowCountdown();
  } else {
    // The ticks stop first. The callback is then moved out of its member before it runs, so it
    // runs once, and a SetData reached from inside the call can store a new one without destroying
    // the function that is running.
    SetComplete();
    // The rebuild may set this very icon up anew.
    if (const auto onDone = std::exchange(_onDoneCrafting, {})) onDone();
  }
  return {};
}

Task<> WorldCraftingIcon::OnClick() {
  if (_state != CraftState::COMPLETED) return building->OpenCraftingModal(Building::NoItem);
  VodeMessenger::PublishInbound(CraftClaimInbound{.Craft = _craft, .Position = building->TileMapPos});
  return {};
}

template <class... Result>
void WorldCraftingIconSpawner::ReloadOn() {
  const auto reload = [this](const auto& result) {
    if (_building && result.BuildingInMap && result.BuildingInMap->Type == _building->Id) ReloadData(result.ResultCode);
  };
  (_subscriptions.On<Result>(reload), ...);
}

void WorldCraftingIconSpawner::SetData(Building& building) {
  _building = building;
  // SetData may be called again; without this, one result would then reload the icons twice.
  _subscriptions.Clear();
  ReloadOn<CraftClaimOutbound, CraftSpeedUpOutbound, CraftTutorialSpeedUpOutbound, CraftStartOutbound,
           CraftCancelOutbound, CraftingWatchAdsOutbound, Vode::Building::CompleteCraftingItemOnQuestOutbound>();
  ShowCraftingIcon();
}

void WorldCraftingIconSpawner::OnDestroy() {
  _subscriptions.Clear();
  if (!HearthJournalApplication::IsQuitting()) _worldCraftIcons.Clear();
}

void WorldCraftingIconSpawner::ReloadData(int resultCode) {
  if (resultCode == LogicCode::SUCCESS) return ShowCraftingIcon();
  if (resultCode != LogicCode::ITEM_INVENTORY_FULL) return ToastUtils::ShowLogicCode(resultCode);
  Purchase::PurchaseSuggestUtils::TriggerPackContainStoragePoint();
}

void WorldCraftingIconSpawner::ShowCraftingIcon() {
  // Cleared ahead of the early return, so a building whose queue has become empty loses its old
  // icons as well.
  _worldCraftIcons.Clear();
  const auto record = Vode::Building::PlayerBuildingExtension::GetBuilding(_building->TileMapPos);
  // A field's job is a crop, which the recipe table would ripen at once.
  if (!record || record->Crafts.empty() || BuildingUtils::IsField(record->Type)) return;

  record->RefreshCraft(Recipes());
  int layer = TopLayer;
  for (const auto& job : record->GetSortedCraft()) {
    const auto* recipe = Recipes().data.Find(job->CraftingId);
    if (recipe && job->State != CraftState::WAITING) {
      WorldCraftingIcon& icon = _worldCraftIcons.Add(GetNode());
      icon.Initialize(*_building);
      icon.SetData(recipe->itemType, job, [this] { ShowCraftingIcon(); });
      icon.SetLayerRenderer(layer);
    }
    // A job that gets no icon still uses up its layer: if the second of three is skipped, the
    // others keep 10 and 4.
    layer -= LayerStep;
  }
  if (!record->IsCrafting() && record->IsIdle()) _building->SetBuildingState(BuildingState::IDLE);
}

}  // namespace Game::Scripts::Buildings
