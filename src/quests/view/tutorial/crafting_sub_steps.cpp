/*
 * Leads the player through gathering an ingredient, crafting, claiming and eating. Entering a
 * sub-step subscribes to the signals it waits for, and the hand is then aimed at what to touch;
 * the speed-up alone waits for nothing. Crafting, claiming and eating end when the quest
 * completes, while the player's own actions only clear the pointers.
 */
#include "quests/view/tutorial/crafting_sub_steps.h"

#include "buildings/domain/state/player_building_in_map.h"
#include "production/domain/crafting/messages.h"
#include "quests/view/tutorial/tutorial_overlay.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::Tutorial {

namespace {

constexpr double CloseModalSeconds = 0.6;
constexpr double AfterLayingSeconds = 0.5;
constexpr float ClaimFocusSeconds = 0.5f;

}  // namespace

// The quest's find button opens the workshop, and the ingredient's then leads to an obstacle.
void TutorialSubStep_FindCraftingResource::OnEnter() {
  _subscriptions.On(TutorialEvent::DidOpenBuildingModal, [this](TutorialState state) {
    if (state != TutorialState::DidOpenCrafting) return;
    // OnFindOutObstacle switches this off again once a search has found an obstacle.
    Overlay().EnableBlockCanvas(true);
    PointAfter(SettleSeconds, _buttonKey).Forget();
  });
  // AwaitObstacle drops the quest's find button on the same signal; the ingredient's button is
  // left to this sub-step.
  _subscriptions.On(Signals::FindQuestTarget, [this] { Overlay().RemoveButtonAvailable(_buttonKey); });
  AwaitObstacle(SettleSeconds, false);
}

void TutorialSubStep_DragCraftingItem::OnEnter() {
  Once(TutorialEvent::OnStartCrafting, [this] { OnStartCrafting().Forget(); });
  MoveOnWhenQuestCompleted();
  Overlay().SetupDragTutorial(_buttonKey, TutorialKey::BUTTON_SLOT_CRAFT);
}

// Clears the pointers at once but closes the modal only 0.6 s later. It does not end the sub-step,
// which waits for the quest's completion.
Task<> TutorialSubStep_DragCraftingItem::OnStartCrafting() {
  Overlay().RemoveButtonAvailable(_buttonKey);
  Overlay().DisableHand();
  co_await Delay(CloseModalSeconds);
  TutorialManager::PublishTutorial(TutorialEvent::CloseModal, true);
  Overlay().EnableBlockCanvas(false);
}

void TutorialSubStep_SpeedUpCrafting::OnEnter() {
  const auto building = TutorialBuildings::Get().Find(_buildingId);
  if (building && building->Record->IsCrafting()) {
    VodeMessenger::PublishInbound(Vode::Craft::CraftTutorialSpeedUpInbound{.Craft = building->Record->GetFirstCraft(),
                                                                           .Position = building->TileMapPos});
  }
  // Runs also when the building is missing or has no job, so the tutorial does not stall here.
  MoveOn();
}

void TutorialSubStep_ClaimCraftingItem::OnEnter() {
  TutorialManager::SetupBuildingID(_buildingId, true);
  MoveOnWhenQuestCompleted();
  _subscriptions.On<Vode::Craft::CraftClaimOutbound>([this](const IVodeOutbound& claim) {
    // A failed claim leaves the hand on the icon for another try.
    if (claim.IsSuccess()) Overlay().DisableHand();
  });
  FocusToBuilding(ClaimFocusSeconds, Part::CraftingIcon).Forget();
}

void TutorialSubStep_DragFoodItem::OnEnter() {
  Once(TutorialEvent::OnCompleteDragFood, [this] {
    Overlay().RemoveButtonAvailable(TutorialKey::BUTTON_FRIED_POTATO);
    Overlay().DisableHand();
    // The drag itself ends this sub-step, half a second later.
    MoveOnAfter(AfterLayingSeconds).Forget();
  });
  Overlay().SetupDragTutorial(TutorialKey::BUTTON_FRIED_POTATO, TutorialKey::BUTTON_SLOT_FOOD);
}

void TutorialSubStep_EatFood::OnEnter() {
  On(TutorialEvent::OnClickEatFood, [this] {
    Overlay().EnableBlockCanvas(false);
    Overlay().DisableHand();
    Overlay().RemoveButtonAvailable(TutorialKey::BUTTON_EAT_FOOD);
  });
  MoveOnWhenQuestCompleted();
  Overlay().SetButtonAvailable(TutorialKey::BUTTON_EAT_FOOD, false);
}

}  // namespace Game::Scripts::Tutorial
