/*
 * Shows how many stacks wait over a resource building and passes a tap on to the building's own
 * claim.
 */
#include "buildings/view/kinds/world_building_resource_icon.h"

#include "buildings/view/kinds/building_resource.h"
#include "buildings/view/upgrade/world_upgrade_icon.h"
#include "kernel/base/time/time_manager.h"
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
  if (!row.rewards.empty()) _iconResource->SetSprite(SpriteUtils::GetResourceSprite(row.rewards.front(), true));
  // Remembered for UpdateUI, which gets only the held count: with a maximum of 5 and 2 held, the
  // label reads "2/5".
  _maxStack = row.stack;
}

void WorldBuildingResourceIcon::UpdateUI(int held) { _stackText->SetText(fmt::format("{}/{}", held, _maxStack)); }

Task<> WorldBuildingResourceIcon::OnClick() {
  auto* owner = dynamic_cast<BuildingResource*>(building.Get());
  // Null when the building is of another kind. A tap with nothing to claim is dropped here.
  if (owner && owner->Stacks().IsCanClaim()) owner->ClaimReward();
  return {};
}

}  // namespace Game::Scripts::Buildings
