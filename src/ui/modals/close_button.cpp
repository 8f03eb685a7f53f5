/*
 * Sends a tap to the modal above the node: a GameModal through its virtual OnClickClose, so that
 * it can react in its own way, and any other straight to OnClickBackOrClose.
 */
#include "ui/modals/close_button.h"

#include "ui/modals/game_modal.h"
#include "ui/view.h"

namespace Game::Scripts {

void CloseButton::Bind(Binder& bind) { bind(_button); }

void CloseButton::OnCreate() { AddListener(_button, this, &CloseButton::OnClick, Sfx::CloseModal); }

void CloseButton::OnClick() {
  const Ref<Modal> modal = GetNode().GetInParents<Modal>();
  auto* gameModal = dynamic_cast<GameModal*>(&*modal);
  gameModal ? gameModal->OnClickClose() : UiExtension::OnClickBackOrClose(*modal).Forget();
}

}  // namespace Game::Scripts
