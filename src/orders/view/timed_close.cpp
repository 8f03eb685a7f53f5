/*
 * Checks just the topmost modal above, and gives null unless it is the confirm dialog.
 */
#include "orders/view/timed_close.h"

#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts {

Modal* QuestionAbove() {
  Modal* above = UiManager::Instance().AboveModals().Top();
  return above && above->GetNode().Name == ModalKeys::Confirm ? above : nullptr;
}

}  // namespace Game::Scripts
