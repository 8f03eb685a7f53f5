/*
 * Answers the results of play with flights of rewards, effects, sounds, toasts and camera moves.
 * OnEnable ties each message or signal to a handler, which works out a starting point and hands
 * the rewards to FlyingRewards, mostly through FlyFromWorld. Handlers that wait are coroutines,
 * and they test the map or this component again after the wait, because either can go in the
 * meantime. A completed quest first sends the camera on its way and then triggers the pop-ups.
 */
#include "shell/main_screen/result_reactions.h"

#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/buildings_in_map.h"
#include "engine/camera/touch_camera.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "obstacles/view/obstacles_in_map.h"
#include "shell/main_screen/flying_rewards.h"
#include "shell/main_screen/popup_scheduler.h"
#include "shop/domain/state/ads_allowances.h"
#include "startup/view/screen_utils.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/map_generator.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Building;

constexpr float ShakeSeconds = 0.75f;
constexpr float ShakeStrength = 0.9f;
// The wait before the camera leaves for a quest's building, and its journey.
constexpr float FocusSeconds = 1;

// The cell that a completed quest asks to be shown. Only its first action counts.
std::optional<Cell> CellToShow(int questId) {
  // Looks at the first building of the row and no other, so a MOVE_CAMERA_ONLY that stands second,
  // or under another building, is not found. An empty result makes FocusCamOnQuestComplete leave
  // the camera alone.
  const auto* row = VodeLoader::GetCsv<Csv::BuildingActionOnQuest>().data.Find(questId);
  if (!row || row->buildings.empty()) return {};
  const auto& actions = row->buildings.begin()->second.action;
  if (actions.empty() || actions.front().action_type != BuildingActionOnQuestType::MOVE_CAMERA_ONLY) return {};
  return Cell{actions.front().posX, actions.front().posY};
}

void ShakeCameraByDynamite() {
  if (const auto map = MapManager::Instance()) map->touchCamera->Shake(ShakeSeconds, ShakeStrength);
}

// Unlike the other handlers here, this one tells the player about a failure, by a toast for its
// result code. Without a map there is neither sound nor toast.
void OnBuildingConstructOutbound(const BuildingConstructOutbound& result) {
  if (MapManager::IsDestroy()) return;
  result.IsSuccess() ? AudioManager::Current().PlaySfx(Sfx::Construct) : ToastUtils::ShowLogicCode(result.ResultCode);
}

void OnDisconnected() {
  // The loading display is taken down first, so that it does not stay up behind the retry modal.
  ActivityUtils::ShowLoading(false);
  UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon("Connection_error"), {}, false, false).Forget();
}

}  // namespace

void ResultReactions::Bind(Binder& bind) {
  bind(_flights);
  bind(_popups);
  bind(_buttonFlashAds, "flash_ads");
}

void ResultReactions::OnEnable() {
  _subscriptions.On(Signals::ExploitObstacleSuccess, this, &ResultReactions::OnObstacleExploitOutbound);
  _subscriptions.On(Signals::ExploitBasketSuccess, [this](const Obstacles::ExploitBasketSuccess& opened) {
    FlyFromWorld(opened.Result.Rewards, opened.Position).Forget();
  });
  _subscriptions.On(Signals::ExploitDynamiteSuccess, this, &ResultReactions::ExplodeDynamiteSuccessHandler);
  _subscriptions.On(Signals::ShakeByDynamite, ShakeCameraByDynamite);
  _subscriptions.On<Vode::Craft::CraftClaimOutbound>(this, &ResultReactions::OnCraftClaimOutbound);
  _subscriptions.On<Vode::Item::FoodEatOutbound>(this, &ResultReactions::OnFoodEatOutbound);
  _subscriptions.On<Vode::Plant::PlantClaimOutbound>(this, &ResultReactions::OnPlantClaimOutbound);

  // One generic lambda serves three message types; it needs IsSuccess, Position and Rewards from
  // each of them.
  const auto onBuilt = [this](const auto& result) {
    if (result.IsSuccess()) SpawnEachFlyingItemFromBuildingOnMap(result.Position, result.Rewards);
  };
  _subscriptions.On<BuildingCompleteOutbound>(onBuilt);
  _subscriptions.On<BuildingSpeedUpOutbound>(onBuilt);
  // A successful upgrade message with IsDone false gets no effect and no flight. The lambda is
  // captured by copy, because the local one is gone when the message arrives.
  _subscriptions.On<BuildingUpgradeOutbound>([onBuilt](const BuildingUpgradeOutbound& result) {
    if (result.IsDone) onBuilt(result);
  });
  _subscriptions.On<BuildingConstructOutbound>(OnBuildingConstructOutbound);
  _subscriptions.On<Vode::Ads::AdsDailyViewOutbound>(this, &ResultReactions::OnViewAdsOutbound);
  _subscriptions.On<Vode::Quest::QuestCompleteOutbound>(this, &ResultReactions::OnQuestCompleteOutbound);
  _subscriptions.On(Signals::ApplicationTimeDisconnected, OnDisconnected);
}

// Not a coroutine itself: it moves the rewards into the request and passes on the task of the
// flight.
Task<> ResultReactions::FlyFromWorld(std::vector<Resource> rewards, Vec2 position) {
  return _flights->OnShowOffFlyingFromWorldSpace({std::move(rewards), position});
}

Task<> ResultReactions::OnObstacleExploitOutbound(Obstacles::ExploitObstacleSuccess cleared) {
  const auto map = MapManager::Instance();
  if (!map) co_return;
  const auto& result = cleared.Result;
  // When something is left in the cell, it is picked at once, so that the player can go on with
  // it. The flights below do not wait for this.
  if (result.TypeAfterExploit > 0 && map->pickItemController->CanAutoOpenModal(false)) {
    map->pickItemController->PickObstacle(cleared.ObstacleAfterExploit).Forget();
  }
  const Vec2 position = WorldSpaceUtils::GetWorldPosition(result.Position);
  // The three flights run side by side, and the baskets follow when the last of them has ended.
  co_await WhenAll(FlyFromWorld(result.Rewards, position), _flights->ShowFlyingRankingPoint({result.Cost, position}),
                   _flights->ShowFlyingPiggyBankPoint(result.Cost, position));
  // The map is tested a second time, since it may have been unloaded during the flights.
  if (map) _flights->DoShowFlyingItemToBasket(position, result.NewBaskets, result.OldBaskets);
}

void ResultReactions::ExplodeDynamiteSuccessHandler(const Obstacles::ExploitDynamiteSuccess& blast) {
  const auto map = MapManager::Instance();
  if (!map) return;
  const auto& result = *blast.Result;
  for (const auto& [cell, object] : result.Obstacles) {
    // A cell with no view on the map is skipped whole: nothing replaces it and no rewards fly from
    // it.
    const auto view = ObstaclesInMap::Of(*map).GetObject(cell);
    if (!view) continue;
    // The old view leaves the cell before its successor is made there. The type is read from the
    // result and not from the view, so it is still at hand afterwards.
    view->RemoveInMap();
    const auto* row = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(object.Type);
    // A type of 0, or a missing row, leaves the cell empty.
    if (row && row->typeAfterExploit > 0) map->mapGenerator->GenObstacleInMap(row->typeAfterExploit, cell);
    if (const auto* rewards = result.ObstacleRewards.Find(cell)) {
      FlyFromWorld(*rewards, WorldSpaceUtils::GetWorldPosition(cell)).Forget();
    }
  }
  // Baskets and leftover energy start once from the centre of the blast, not from each cell.
  // Nothing here is awaited, so they fly together with the rewards of the cells.
  _flights->DoShowFlyingItemToBasket(blast.Position, result.NewBaskets, result.OldBaskets);
  FlyFromWorld({result.RemainEnergy}, blast.Position).Forget();
}

void ResultReactions::OnCraftClaimOutbound(const Vode::Craft::CraftClaimOutbound& result) {
  // Success is tested before the pointers in the result are followed below.
  if (!result.IsSuccess() || MapManager::IsDestroy()) return;
  const auto building = BuildingsInMap::Of(*MapManager::Instance()).GetObject(result.BuildingInMap->GetPosition());
  const auto* recipe = VodeLoader::GetCsv<Csv::CraftingItemData>().data.Find(result.Craft->CraftingId);
  if (!building || !recipe) return;
  // The recipe's rewards are copied, because the row belongs to the shared table. The crafted item
  // is added to the copy: a recipe with two rewards sends three things flying.
  std::vector<Resource> rewards = recipe->rewards;
  rewards.push_back(Resource::Item(recipe->itemType, 1));
  FlyFromWorld(std::move(rewards), building->buildingVisual->PivotPosition()).Forget();
}

void ResultReactions::OnFoodEatOutbound(const Vode::Item::FoodEatOutbound& result) {
  if (!result.IsSuccess() || MapManager::IsDestroy()) return;
  for (const auto& building : BuildingsInMap::Of(*MapManager::Instance()).GetAllObjects().Values()) {
    if (!building || !BuildingUtils::IsDiningTable(building->Id)) continue;
    // Leaves at the first dining table, so the rewards fly once however many tables stand on the
    // island.
    return FlyFromWorld(result.Rewards, building->buildingVisual->Position()).Forget();
  }
  // With no table there is no flight to start, so the resource texts are asked to update directly.
  VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
}

Task<> ResultReactions::OnPlantClaimOutbound(Vode::Plant::PlantClaimOutbound result) {
  const auto map = MapManager::Instance();
  if (!result.IsSuccess() || result.Positions.empty() || !map) co_return;
  // A harvest of several plots flies as one: with three positions, the rewards of all three start
  // from the first. The test above makes front() valid.
  const Vec2 position = WorldSpaceUtils::GetWorldPosition(result.Positions.front());
  WorldSpaceUtils::SpawnFx("fx_harvest", position);
  co_await FlyFromWorld(result.ClaimedRewards, position);
  if (map) _flights->DoShowFlyingItemToBasket(position, result.NewBaskets, result.OldBaskets);
}

void ResultReactions::OnViewAdsOutbound(const Vode::Ads::AdsDailyViewOutbound& result) {
  if (!result.IsSuccess()) return;
  const auto* entry = Vode::Ads::AdsUtils::GetAdsDailyEntry(result.FeatureType, result.RewardId);
  // Without a table entry the rewards are unknown here, so nothing flies and the texts are updated
  // instead.
  if (!entry) return VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
  // A flash advert's rewards come out of its own button, those of other adverts out of this
  // component's node. Both are places in the interface, hence the signal instead of FlyFromWorld.
  const Node& source = result.FeatureType == FeatureType::ADS_FLASH ? *_buttonFlashAds : GetNode();
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {entry->rewards, source.Position(), FlyingItemData::Staged});
}

Task<> ResultReactions::OnQuestCompleteOutbound(Vode::Quest::QuestCompleteOutbound result) {
  if (!result.IsSuccess()) co_return;
  co_await FocusCamOnQuestComplete(result.QuestId);
  // IsDestroyed comes first, because _popups is a member and this component may have gone during
  // the wait. The screen is refreshed only if TriggerPacks returns true.
  if (!IsDestroyed() && _popups->TriggerPacks()) VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);
}

Task<> ResultReactions::FocusCamOnQuestComplete(int questId) {
  const auto map = MapManager::Instance();
  const auto cell = CellToShow(questId);
  if (!map || !cell) co_return;
  const Vec2 target = WorldSpaceUtils::GetWorldPosition(*cell);
  const float zoom = map->touchCamera->CamZoomMin;
  // A camera that is already there costs no delay, and the pop-ups follow at once.
  if (map->focusCameraOnItem->IsAt(target, zoom)) co_return;
  co_await Delay(FocusSeconds);
  if (!map) co_return;
  // The duration is a field of the shared component, so it must be set before the call and keeps
  // this value afterwards.
  map->focusCameraOnItem->transitionDuration = FocusSeconds;
  map->focusCameraOnItem->FocusCameraOnTarget(target, zoom);
}

void ResultReactions::SpawnEachFlyingItemFromBuildingOnMap(Cell cell, const std::vector<Resource>& rewards) {
  if (MapManager::IsDestroy()) return;
  const auto building = BuildingsInMap::Of(*MapManager::Instance()).GetObject(cell);
  // If the cell has no building view, the effect and the rewards start from the cell itself rather
  // than being dropped.
  const Vec2 start = building ? building->buildingVisual->Position() : WorldSpaceUtils::GetWorldPosition(cell);
  WorldSpaceUtils::SpawnFx("fx_upgrade_building", start);
  FlyFromWorld(rewards, start).Forget();
}

}  // namespace Game::Scripts::UI
