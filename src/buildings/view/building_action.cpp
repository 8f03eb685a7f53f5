#include "buildings/view/building_action.h"

#include <cmath>

#include "buildings/view/building.h"

namespace Game::Scripts::Buildings {

int BuildingAction::Id() const { return building->Id; }

void BuildingAction::Initialize(Building& owner) { building = owner; }

void BuildingAction::Show() { SetActive(true); }

// The least step nearer, so that the button wins where it overlaps its own building.
float BuildingAction::BuildingDepth() const {
  return building ? std::nextafter(building->MapDepth(), OverlayDepth) : OverlayDepth;
}

Task<> ClaimBuildingAction::OnClick() {
  VodeMessenger::Publish(Channel<int>(BuildingActionEvent::ClaimCraftingReward), GetNode().SiblingIndex());
  return {};
}

}  // namespace Game::Scripts::Buildings
