/*
 * Waits for the sickle to be pulled far enough to the left, then lets the drag item carry on alone
 * and closes the modal. Beginners are shown the movement by a hand, which is hidden again on
 * leaving.
 */
#include "production/view/fields/modal_claim_plant.h"

#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/view/beginner_hand.h"
#include "production/view/fields/claim_plant_drag_event_trigger.h"
#include "production/view/fields/field.h"
#include "production/view/fields/field_tools.h"
#include "ui/lists/scroll_drag_checker.h"
#include "ui/view.h"

namespace Game::Scripts::VodeField {

namespace {

constexpr float SickleDragDistance = 50;

constexpr int LastLevelWithSickleHint = 5;

}  // namespace

void ModalClaimPlant::Bind(Binder& bind) {
  bind(scrollDragChecker, "drag_area");
  bind(_rectDragIcon, "sickle");
  bind(_rectTargetDrag, "target");
  bind(dragItem, "drag_item");
}

void ModalClaimPlant::Initialize(const Arguments&) {
  scrollDragChecker->InitCallback({}, [this](const Touch& touch) { OnDrag(touch); }, {});
}

void ModalClaimPlant::DidPushEnter() {
  if (BeginnerHand::IsBeginner(LastLevelWithSickleHint)) BeginnerHand::Drag(*_rectDragIcon, *_rectTargetDrag);
}

void ModalClaimPlant::WillPopExit(const Arguments&) { BeginnerHand::Hide(); }

void ModalClaimPlant::OnDrag(const Touch& touch) {
  // Only leftward movement counts: pressed at x 300, a finger at 250 gives 50 and returns, while
  // 249 gives 51 and goes on. A move to the right is negative.
  if (touch.PressPosition.x - touch.Position.x <= SickleDragDistance) return;
  // The sickle is detached before the modal that holds it closes.
  dragItem->TakeOver();
  UiExtension::OnClickBackOrClose(*this).Forget();
}

}  // namespace Game::Scripts::VodeField
