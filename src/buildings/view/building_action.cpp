/*
 * Lets a button answer for the building it was given: id, owner and depth are read from that
 * building, so Initialize must come before Id is asked. Only a claim button acts on a tap here, by
 * publishing a message.
 */
#include "buildings/view/building_action.h"

#include <cmath>

#include "buildings/view/building.h"
#include "buildings/view/placement/building_confirm_action.h"

namespace Game::Scripts::Buildings {

int BuildingAction::Id() const { return building->Id; }

const IMapBuilding* BuildingAction::Owner() const { return building.Get(); }

bool BuildingAction::AdvancesTutorial() const {
  if (const auto* confirm = dynamic_cast<const BuildingConfirmAction*>(this)) return confirm->IsEnable;
  return actionEvent == BuildingActionEvent::ClaimCraftingReward || actionEvent == BuildingActionEvent::SpeedupUpgrade;
}

void BuildingAction::Initialize(Building& owner) { building = owner; }

void BuildingAction::Show() { SetActive(true); }

// The least step nearer, so that the button wins where it overlaps its own building.
float BuildingAction::BuildingDepth() const {
  // Without a building there is no depth to step from, so the overlay's own stands.
  return building ? std::nextafter(building->MapDepth(), OverlayDepth) : OverlayDepth;
}

Task<> ClaimBuildingAction::OnClick() {
  // The value sent is the button's index among its siblings, so the order of the nodes is part of
  // the message.
  VodeMessenger::Publish(Channel<int>(BuildingActionEvent::ClaimCraftingReward), GetNode().SiblingIndex());
  return {};
}

}  // namespace Game::Scripts::Buildings
