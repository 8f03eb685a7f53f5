/*
 * Plays a rewarded advert on a tap and, when it finishes, publishes a request for the building's
 * cell.
 */
#include "buildings/view/kinds/building_watch_ads_action.h"

#include "buildings/domain/messages.h"
#include "buildings/view/kinds/building_resource.h"
#include "buildings/view/upgrade/world_upgrade_icon.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/ads_speed_up_config.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/assets/localization_utils.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

Task<> BuildingWatchAdsAction::OnClick() {
  // The cell is copied now, because the advert ends later, when this bubble and its building may
  // no longer exist. The listener is set before ShowAds, so that it is in place for the result.
  const auto onFinish = [cell = building->TileMapPos](int) {
    VodeMessenger::PublishInbound(BuildingResourceWatchAdsInbound{.Position = cell});
  };
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  adverts.SetAdsListener(onFinish, [](int code) { ToastUtils::ShowLogicCode(code); });
  adverts.ShowAds(AdsRewardPlacement::BUILDING_RESOURCE, EarnSource::AdsBuildingResource, Id());
  return {};
}

}  // namespace Game::Scripts::Buildings
