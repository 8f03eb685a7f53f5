/*
 * Shows name, remaining time and speed-up price over a constructing building, and requests its
 * completion when the time has run out. Init must have set the building before the icon is
 * enabled, because OnEnable reads its record at once. From then on UpdateAtFixedInterval redraws
 * until the step's time has passed, then stops ticking and publishes the request. The successful
 * reply for the same cell refreshes the building.
 */
#include "buildings/view/upgrade/world_upgrade_icon.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/view/building.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "production/domain/speed_up_cost.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "world/domain/current_island.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

std::string GetSpeedUpPriceText(int64_t price) {
  // Matches SpendGemsToSpeedUp, which asks for confirmation only above 0: what reads "Free" is
  // done without asking.
  return price < 1 ? LocalizationUtils::GetCommon("Free") : std::to_string(price);
}

void WorldUpgradeIcon::Bind(Binder& bind) {
  bind(_countdownText, "time");
  bind(_priceText, "speed_up_price");
  bind(_buildingName, "building_name");
  bind(_speedUpAction, "action_speed_up");
  bind(_boostUpIcon, "boost_up");
}

void WorldUpgradeIcon::OnEnable() {
  // Replies for other buildings arrive here as well, so the position decides whether this one is
  // meant.
  _subscriptions.On<BuildingCompleteOutbound>([this](const BuildingCompleteOutbound& result) {
    if (result.IsSuccess() && _building && result.Position == _building->TileMapPos) OnCompleteBuilding();
  });
  // Must come before ShowUI, which works out the countdown and both prices from _intervalTime.
  SetData();
  ShowUI();
  RegisterTime();
}

void WorldUpgradeIcon::OnDisable() {
  _subscriptions.Clear();
  if (!HearthJournalApplication::IsQuitting()) RemoveTime();
}

void WorldUpgradeIcon::SetData() {
  const int type = _building->Id;
  const bool isFoundation = BuildingUtils::IsFoundationBuilding(type);
  const int level = isFoundation ? BuildingUtils::GetFoundationLevel(type) : BuildingUtils::GetBuildingLevel(type);
  _buildingName->SetText(
      LocalizationUtils::GetCommon("Building_lvl_x_y", {LocalizationUtils::GetBuilding(type), level}));

  const auto next = BuildingDataUtils::GetNextConstruction(*_building->PlayerBuildingInMap, Map::CurrentIsland::Id());
  if (!next) return Log::Error("No Next Level Data buildingType={}", type);
  _intervalTime = next->timeInSeconds;
}

void WorldUpgradeIcon::ShowUI() {
  const DateTime start = _building->PlayerBuildingInMap->StartTime;
  const int64_t origin = SpeedUpCost::GetOriginCost(start, _intervalTime).resourceNumber;
  const int64_t price = SpeedUpCost::GetBoostUpCost(start, _intervalTime, SpendSource::BuildingSpeedUp).resourceNumber;
  _countdownText->SetText(TimeManager::GetTimeForDisplay(TimeManager::GetCountDownTime(start, _intervalTime)));
  _priceText->SetText(GetSpeedUpPriceText(price));
  _boostUpIcon->SetupUI(origin, price);
  // Passed on at each redraw, so a click is charged by the price last shown and not by the one at
  // the start.
  _speedUpAction->SetData(*_building, price, origin);
}

Task<> WorldUpgradeIcon::UpdateAtFixedInterval() {
  if (!IsActiveAndEnabled()) return {};
  // For a 90 second step, 60 seconds after the start only redraws; from 90 seconds on the code
  // below runs.
  if (TimeManager::Time() - _building->PlayerBuildingInMap->StartTime < std::chrono::seconds(_intervalTime)) {
    ShowUI();
    return {};
  }
  // Ticking stops before the request is published, so the next intervals do not send it again.
  RemoveTime();
  _building->SetBuildingState(BuildingState::IDLE);
  VodeMessenger::PublishInbound(BuildingCompleteInbound{.Position = _building->TileMapPos});
  return {};
}

void WorldUpgradeIcon::OnCompleteBuilding() {
  TutorialManager::PublishTutorial(TutorialEvent::OnCompleteUpgradeBuilding, true);
  _building->UpdateBuilding();
}

}  // namespace Game::Scripts::Buildings
