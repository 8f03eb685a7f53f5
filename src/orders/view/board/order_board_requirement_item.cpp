/*
 * Shows one requirement as held over needed, with its name, and a find button that closes the
 * order board and then searches for the resource. Initialize may run again on the same item, so it
 * removes the old listener before adding its own.
 */
#include "orders/view/board/order_board_requirement_item.h"

#include "kernel/domain/resources/player_resource_utils.h"
#include "orders/domain/board/messages.h"
#include "orders/view/board/modal_order_board.h"
#include "orders/view/countdown.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

using namespace OrderBoard;

void OrderBoardRequirementItem::Bind(Binder& bind) {
  ResourceView::Bind(bind);
  bind(_textName, "name");
  bind(_buttonFind, "button_find");
}

void OrderBoardRequirementItem::Initialize(const Resource& requirement) {
  Set(requirement, TextUtils::GetTextQuantityOverRequire(PlayerResourceUtils::GetResourceNumber(requirement),
                                                         requirement.resourceNumber));
  _textName->SetText(LocalizationUtils::GetItemName(requirement.resourceId));
  UiExtension::RemoveAllListeners(_buttonFind);
  // Both lambdas hold copies, because the reference may end with the caller and the search must
  // not depend on this item once the board is closing.
  AddListener(_buttonFind, this, [this, requirement] {
    GetNode().GetInParents<ModalOrderBoard>()->CloseThenLeadOn(
        [requirement] { FindUtils::FindTargetByResource(requirement); });
  });
}

}  // namespace Game::Scripts::UI
