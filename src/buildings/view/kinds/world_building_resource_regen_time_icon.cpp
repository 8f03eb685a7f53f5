/*
 * Counts down to a resource building's next stack and sells that stack for gems. The tick compares
 * the countdown with zero, refreshes the stacks when it has run out, and has the building redraw
 * both bubbles. ShowUI stores the price that it prints, and OnClick later spends by that stored
 * price.
 */
#include "buildings/view/kinds/world_building_resource_regen_time_icon.h"

#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_resource.h"
#include "buildings/view/kinds/building_resource.h"
#include "buildings/view/upgrade/world_upgrade_icon.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/speed_up_cost.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/assets/localization_utils.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

void WorldBuildingResourceRegenTimeIcon::Bind(Binder& bind) {
  bind(_textTimer, "time");
  bind(_textPrice, "speed_up_price");
  bind(_buttonSpeedUp, "buy_stack");
  bind(_showAdsAction, "action_watch_ads");
  bind(_textSpeedUpTime, "action_watch_ads/label");
}

void WorldBuildingResourceRegenTimeIcon::Initialize(Building& owner) {
  BuildingAction::Initialize(owner);
  // The reference cast throws for any other kind of building. Until this is set, the tick returns
  // at once.
  _building = dynamic_cast<BuildingResource&>(owner);
  _buttonSpeedUp->SetActive(_building->Stacks().Data.canSpeedUp);
  _showAdsAction->Initialize(owner);
  _textSpeedUpTime->SetText(
      LocalizationUtils::GetCommon("Seconds_off_x", AdsSpeedUpConfig::BUILDING_RESOURCE_SPEED_UP_TIME));
}

int64_t WorldBuildingResourceRegenTimeIcon::GetCountDownTime() const {
  const PlayerBuildingResource& stacks = _building->Stacks();
  // Below the limit, the time runs from the last regenerated stack over the row's regenTime.
  if (!stacks.IsReachedStackLimit()) return TimeManager::GetCountDownTime(stacks.LastStackRegen, stacks.Data.regenTime);

  const DateTime midnight = TimeManager::GetMidnightTimeOfCurrent();
  const int secondsADay = std::chrono::seconds(std::chrono::days(1)).count();
  // If the last reset was yesterday at 23:00, it lies before today's midnight and the result is 0,
  // so the tick refreshes right away. If it was today, the wait runs to the next midnight: 3600
  // seconds at 23:00.
  return stacks.LastReset < midnight ? 0 : TimeManager::GetCountDownTime(midnight, secondsADay);
}

Task<> WorldBuildingResourceRegenTimeIcon::UpdateAtFixedInterval() {
  if (!_building) return {};
  // Under one second counts as run out, so 0 and negative values refresh as well.
  if (GetCountDownTime() < 1) {
    _building->PlayerBuildingInMap->RefreshBuildingResource();
    _building->UpdateUI();
  }
  // Tested after the update, because UpdateUI hides the bubble of a producing building. A hidden
  // bubble keeps ticking but spends nothing on its labels.
  if (IsActiveAndEnabled()) ShowUI();
  return {};
}

void WorldBuildingResourceRegenTimeIcon::ShowUI() {
  _price = Vode::SpeedUpCost::GetSpeedUpCost(_building->Stacks()).resourceNumber;
  _textPrice->SetText(GetSpeedUpPriceText(_price));
  _textTimer->SetText(TimeManager::GetTimeForDisplay(GetCountDownTime()));
  _showAdsAction->SetActive(AdsSpeedUpConfig::IsCanShowBuildingResourceAds(*_building->PlayerBuildingInMap));
}

Task<> WorldBuildingResourceRegenTimeIcon::OnClick() {
  const PlayerBuildingResource& stacks = _building->Stacks();
  // The button is hidden for such a row, but the tap is refused here as well.
  if (!stacks.Data.canSpeedUp) return {};
  return SpendGemsToSpeedUp(_price, Vode::SpeedUpCost::GetOriginSpeedUpCost(stacks).resourceNumber,
                            [cell = _building->TileMapPos] {
                              VodeMessenger::PublishInbound(BuildingResourceSpeedUpInbound{.Position = cell});
                            });
}

}  // namespace Game::Scripts::Buildings
