/*
 * Shows one needed resource as held over needed, and hides the row and tells its owner once the
 * need is met.
 */
#include "shell/main_screen/item_find_track.h"

#include <algorithm>

#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

void ItemFindTrack::Bind(Binder& bind) {
  TextResourceShower::Bind(bind);
  bind(buttonItem);
  bind(iconItem, "icon");
}

void ItemFindTrack::OnCreate() {
  AddListener(buttonItem, this, [this] { FindUtils::FindTargetByResource(trackResource); });
}

void ItemFindTrack::SetIconItem(const Resource& resource) {
  trackResource = resource;
  iconItem->SetSprite(SpriteUtils::GetResourceSprite(resource, true));
  ShowStartValue();
}

void ItemFindTrack::ShowCapacity() {
  const bool isMissing = realValue < trackResource.resourceNumber;
  textResource->SetText(fmt::format("{}/{}", realValue, trackResource.resourceNumber));
  SetActive(isMissing);
  // `Init` must have supplied the callback, since calling an empty `std::function` throws. With 3
  // of 5 held the row stays; at 5 it hides first, then reports.
  if (!isMissing) _onDisableCallback();
}

}  // namespace Game::Scripts::UI
