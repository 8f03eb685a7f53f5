/*
 * Guides the player through choosing, confirming, upgrading and speeding up a building, one
 * sub-step at a time. On entering, a sub-step subscribes to the signals of the expected action
 * before it points at anything, so that a quick tap is not missed. The overlay then focuses a
 * button or points the hand at the building. The answer clears what was put up, and the sub-step
 * moves on at once, after a short delay, or when the quest is completed.
 */
#include "quests/view/tutorial/building_sub_steps.h"

#include "gamedata/building_ids.h"
#include "quests/view/tutorial/tutorial_overlay.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::Tutorial {

namespace {

using BuildingUtils::GetBuildingOriginId;

constexpr double AfterConfirmSeconds = 0.5;
constexpr double PointAtFindSeconds = 0.3;
constexpr double PointAtUpgradeSeconds = 0.4;
constexpr double AfterUpgradeSeconds = 0.2;
constexpr float SelectFocusSeconds = 0.5f;

}  // namespace

bool OwnsBuilding(int buildingId) {
  return Vode::Building::PlayerBuildingCountExtension::CountBuildingInHome(buildingId) > 0;
}

Task<> BuildingSubStep::FocusToBuilding(std::optional<float> seconds, Part part) {
  auto& buildings = TutorialBuildings::Get();
  // Without the building there is nothing to point at, so the sub-step is passed over instead of
  // holding up the tutorial.
  if (!buildings.Find(_buildingId)) co_return MoveOn();
  const Ref<Node> target = co_await buildings.FocusOn(_buildingId, part, seconds);
  // A quick player has already tapped it.
  if (target && !_subscriptions.IsEmpty()) Overlay().PointAtTransform(*target);
}

void TutorialSubStep_PointToShop::OnEnter() {
  Once(TutorialEvent::OnClickShop, [this] {
    Overlay().RemoveButtonAvailable(TutorialKey::BUTTON_SHOP);
    Overlay().DisableHand();
    // The shop needs time to open, so input is blocked from the tap on; the item is selected after
    // DidOpenShop, and SelectBuildingInShop ends the sub-step.
    Overlay().EnableBlockCanvas(true);
  });
  Once(TutorialEvent::DidOpenShop,
       [this] { TutorialManager::PublishTutorial(TutorialEvent::AutoSelectItemInShop, {0, _buildingId}); });
  On(TutorialEvent::SelectBuildingInShop, [this] { MoveOn(); });
  Overlay().FocusToButton(TutorialKey::BUTTON_SHOP, false).Forget();
}

// The key is made from the origin id, not from _buildingId itself. Entering and leaving both call
// this, so the button that is withdrawn is the one that was offered.
std::string TutorialSubStep_PointToSelectBuilding::ButtonKey() const {
  return TutorialKey::WithId(TutorialKey::BUTTON_SELECT_BUILDING, GetBuildingOriginId(_buildingId));
}

void TutorialSubStep_PointToSelectBuilding::OnEnter() {
  On(TutorialEvent::OnClickSelectBuildingInShop, [this] {
    // Lifts the block that PointToShop put up.
    Overlay().EnableBlockCanvas(false);
    MoveOn();
  });
  Overlay().FocusToButton(ButtonKey(), false).Forget();
}

void TutorialSubStep_PointToSelectBuilding::OnExit() { Overlay().RemoveButtonAvailable(ButtonKey()); }

void TutorialSubStep_ConfirmBuilding::OnEnter() {
  TutorialManager::SetupBuildingID(_buildingId, true);
  // As the last sub-step it waits for the quest's completion; otherwise the tap on confirm is
  // enough, followed by half a second.
  if (_isLast) return MoveOnWhenQuestCompleted();
  On(TutorialEvent::OnClickConfirmBuilding, [this] { MoveOnAfter(AfterConfirmSeconds).Forget(); });
}

void TutorialSubStep_SelectBuildingOnMap::OnEnter() {
  TutorialManager::SetupBuildingID(_buildingId, false);
  _subscriptions.On(TutorialEvent::DidOpenBuildingModal, [this] {
    // The block outlasts this sub-step; the upgrade sub-steps lift it when their button is tapped.
    Overlay().EnableBlockCanvas(true);
    MoveOn();
  });
  FocusToBuilding(SelectFocusSeconds, Part::Picture).Forget();
}

void TutorialSubStep_FindUpgradeResource::OnEnter() {
  // Clears the overlay without ending the sub-step.
  On(TutorialEvent::OnClickFindResource, [this] {
    Overlay().RemoveButtonAvailable(_buttonKey);
    Overlay().EnableBlockCanvas(false);
    Overlay().DisableHand();
  });
  AwaitObstacle(SettleSeconds, false);
  PointAfter(PointAtFindSeconds, _buttonKey).Forget();
}

void TutorialSubStep_SelectUpgradeBuilding::OnEnter() {
  On(TutorialEvent::OnClickUpgradeBuilding, [this] {
    Overlay().DisableHand();
    Overlay().RemoveButtonAvailable(TutorialKey::BUTTON_UPGRADE_BUILDING);
    Overlay().EnableBlockCanvas(false);
    // The two ways on exclude each other. When speeding up is possible, the tap leads on after 0.2
    // seconds, while the upgrade still runs; otherwise the sub-step lasts until the quest is
    // completed.
    if (_isCanSpeedUp) MoveOnAfter(AfterUpgradeSeconds).Forget();
  });
  if (!_isCanSpeedUp) MoveOnWhenQuestCompleted();
  PointAfter(PointAtUpgradeSeconds, TutorialKey::BUTTON_UPGRADE_BUILDING).Forget();
}

void TutorialSubStep_SpeedUpUpgradeBuilding::OnEnter() {
  TutorialManager::SetupBuildingID(_buildingId, true);
  // The hand has to go whether the player speeds the upgrade up or it finishes by itself. Neither
  // signal ends the sub-step, which waits for the quest.
  for (const auto& signal : {TutorialEvent::OnClickSpeedUpUpgrade, TutorialEvent::OnCompleteUpgradeBuilding}) {
    On(signal, [this] { Overlay().DisableHand(); });
  }
  MoveOnWhenQuestCompleted();
  FocusToBuilding(std::nullopt, Part::SpeedUpButton).Forget();
}

}  // namespace Game::Scripts::Tutorial
