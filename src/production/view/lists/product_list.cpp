/*
 * Tells a scroll from a pull to the left and passes both on to the concrete modal through
 * OnBeginDrag, OnDragOut and OnEndDrag. It also glides the list to a row.
 */
#include "production/view/lists/product_list.h"

#include "engine/ui/event_system.h"
#include "kernel/domain/state/player_requirements.h"
#include "ui/lists/scroll_drag_checker.h"
#include "ui/view.h"

namespace Game::Scripts {
namespace {

constexpr float DragOutDistance = 100;
constexpr float GlideSeconds = 0.2f;

}  // namespace

bool ProductViewData::IsEnoughLevel() const { return PlayerRequirementUtils::IsLevelEnough(RequiredLevel); }

void ProductListModal::Bind(Binder& bind) {
  ScrollModal::Bind(bind);
  bind(_dragChecker, "scroller");
}

void ProductListModal::OnCreate() {
  const auto onBeginDrag = [this](const Touch&) {
    const Node* touched = EventSystem::Current().TouchedNode();
    if (auto* cell = touched ? touched->GetInParents<SelectableCell>() : nullptr) OnBeginDrag(*cell);
  };
  const auto onDrag = [this](const Touch& touch) {
    // A press at x 500 counts as dragged out once the finger is left of 400. Nothing here
    // remembers that it fired, so OnDragOut must bear repeated calls in one drag.
    if (touch.PressPosition.x - touch.Position.x > DragOutDistance) OnDragOut();
  };
  _dragChecker->InitCallback(onBeginDrag, onDrag, [this](const Touch&) { OnEndDrag(); });
}

void ProductListModal::WillPopExit(const Arguments&) {
  UiExtension::OnWillPopExit();
  DisposeTabs();
  VodeMessenger::Publish(Signals::ShowUIGamePlay, false);
}

Task<> ProductListModal::GlideTo(int dataIndex, bool selects) {
  // GetCellsIndex answers -1 for an empty list, which ends here without a glide.
  if (dataIndex < 0) co_return;
  co_await _scroller->GlideTo(_scroller->PositionOfIndex(dataIndex, 0.5f), GlideSeconds);
  // Looked up only after the glide, and checked, since the row may have no cell.
  ListCell* cell = _scroller->GetCellViewAtDataIndex(dataIndex);
  if (selects && cell) OnSelect(dataIndex, cell);
}

}  // namespace Game::Scripts
