/*
 * Fills the label from the first argument, or with an empty text when Find yields no string.
 */
#include "ui/modals/modal_notification.h"

#include "ui/view.h"

namespace Game::Scripts {

void ModalNotification::Bind(Binder& bind) { bind(_content, "content"); }

void ModalNotification::Initialize(const Arguments& args) { _content->SetText(args.Find<std::string>(0).value_or("")); }

}  // namespace Game::Scripts
