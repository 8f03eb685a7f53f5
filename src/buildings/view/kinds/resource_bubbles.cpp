/*
 * Draws and drives the bubbles of a resource building: the claim count, the advert button, and the
 * countdown with its gem price. Taps don't change the stacks here but ask for it, by an inbound
 * message or through the building. The fixed-interval tick refreshes the stacks when the countdown
 * runs out and then has the building redraw.
 */
#include "buildings/view/kinds/resource_bubbles.h"

#include "buildings/view/kinds/building_resource.h"
#include "buildings/view/upgrade/world_upgrade_icon.h"
#include "player/domain/time/time_manager.h"
#include "production/domain/ads_speed_up_config.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/assets/localization_utils.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

void WorldBuildingResourceIcon::Bind(Binder& bind) {
  bind(_iconResource, "icon");
  bind(_stackText, "stacks");
}

void WorldBuildingResourceIcon::SetupUI(const Csv::BuildingResourceData::Entry& row) {
  // With no rewards in the row, the icon keeps the sprite it has.
  if (!row.rewards.empty()) _iconResource->SetSprite(SpriteUtils::GetResourceSprite(row.rewards.front(), true));
  _maxStack = row.stack;
}

void WorldBuildingResourceIcon::UpdateUI(int held) { _stackText->SetText(fmt::format("{}/{}", held, _maxStack)); }

Task<> WorldBuildingResourceIcon::OnClick() {
  auto* owner = dynamic_cast<BuildingResource*>(building.Get());
  // The cast gives null for a building of another kind, and the tap then does nothing.
  if (owner && owner->Stacks().IsCanClaim()) owner->ClaimReward();
  return {};
}

Task<> BuildingWatchAdsAction::OnClick() {
  // Holds a copy of the cell instead of this bubble, which may be gone by the time the advert
  // ends.
  const auto onFinish = [cell = building->TileMapPos](int) {
    VodeMessenger::PublishInbound(BuildingResourceWatchAdsInbound{.Position = cell});
  };
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  adverts.SetAdsListener(onFinish, [](int code) { ToastUtils::ShowLogicCode(code); });
  adverts.ShowAds(AdsRewardPlacement::BUILDING_RESOURCE, EarnSource::AdsBuildingResource, Id());
  return {};
}

void WorldBuildingResourceRegenTimeIcon::Bind(Binder& bind) {
  bind(_textTimer, "time");
  bind(_textPrice, "speed_up_price");
  bind(_buttonSpeedUp, "buy_stack");
  bind(_showAdsAction, "action_watch_ads");
  bind(_textSpeedUpTime, "action_watch_ads/label");
}

void WorldBuildingResourceRegenTimeIcon::Initialize(Building& owner) {
  BuildingAction::Initialize(owner);
  // The cast throws if the owner is another kind of building. It comes before the lines below
  // because they read the stacks through _building, which is also what lets the tick start
  // working.
  _building = dynamic_cast<BuildingResource&>(owner);
  _buttonSpeedUp->SetActive(_building->Stacks().Data.canSpeedUp);
  _showAdsAction->Initialize(owner);
  _textSpeedUpTime->SetText(
      LocalizationUtils::GetCommon("Seconds_off_x", AdsSpeedUpConfig::BUILDING_RESOURCE_SPEED_UP_TIME));
}

int64_t WorldBuildingResourceRegenTimeIcon::GetCountDownTime() const {
  const PlayerBuildingResource& stacks = _building->Stacks();
  if (!stacks.IsReachedStackLimit()) return TimeManager::GetCountDownTime(stacks.LastStackRegen, stacks.Data.regenTime);

  const DateTime midnight = TimeManager::GetMidnightTimeOfCurrent();
  const int secondsADay = std::chrono::seconds(std::chrono::days(1)).count();
  // A last reset before today's midnight means that a new day has begun, and 0 makes the tick
  // refresh at once. Otherwise the day's length is counted from that midnight: at 18:00, 21600 of
  // the 86400 seconds are left.
  return stacks.LastReset < midnight ? 0 : TimeManager::GetCountDownTime(midnight, secondsADay);
}

Task<> WorldBuildingResourceRegenTimeIcon::UpdateAtFixedInterval() {
  if (!_building) return {};
  if (GetCountDownTime() < 1) {
    _building->PlayerBuildingInMap->RefreshBuildingResource();
    // While the building is producing, this also hides the bubble, so it closes when a countdown
    // ends.
    _building->UpdateUI();
  }
  if (IsActiveAndEnabled()) ShowUI();
  return {};
}

void WorldBuildingResourceRegenTimeIcon::ShowUI() {
  // Kept for OnClick, so that the price passed on is the one last shown.
  _price = _building->Stacks().GetSpeedUpCost().resourceNumber;
  _textPrice->SetText(GetSpeedUpPriceText(_price));
  _textTimer->SetText(TimeManager::GetTimeForDisplay(GetCountDownTime()));
  _showAdsAction->SetActive(_building->PlayerBuildingInMap->IsCanShowBuildingResourceAds());
}

Task<> WorldBuildingResourceRegenTimeIcon::OnClick() {
  const PlayerBuildingResource& stacks = _building->Stacks();
  if (!stacks.Data.canSpeedUp) return {};
  return SpendGemsToSpeedUp(_price, stacks.GetOriginSpeedUpCost().resourceNumber, [cell = _building->TileMapPos] {
    VodeMessenger::PublishInbound(BuildingResourceSpeedUpInbound{.Position = cell});
  });
}

}  // namespace Game::Scripts::Buildings
