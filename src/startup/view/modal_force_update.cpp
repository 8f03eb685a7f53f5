/*
 * Tells the player of a newer version, with a button to the store and, if the first argument is
 * true, one to put the update off.
 */
#include "startup/view/modal_force_update.h"

#include "services/domain/community/community_utils.h"
#include "ui/view.h"

namespace Game::Scripts {

void ModalForceUpdate::Bind(Binder& bind) {
  bind(_content, "content");
  bind(_buttonUpdate, "button_update");
  bind(_buttonLater, "button_later");
}

void ModalForceUpdate::Initialize(const Arguments& args) {
  // Without an argument the update counts as required, and the later button is hidden.
  const bool isCanLater = args.Get<bool>(0, false);
  ClosesOnBack = false;
  _content->SetText(LocalizationUtils::GetGameUI(isCanLater ? "Update_optional" : "Update_required"));
  _buttonLater->SetActive(isCanLater);
  AddListener(_buttonUpdate, this, CommunityUtils::OpenStore);
  AddListener(_buttonLater, this, &ModalForceUpdate::OnClickLater);
}

Task<> ModalForceUpdate::OnClickLater() {
  co_await UiExtension::OnClickBackOrClose(*this);
  // Published after the close, because the splash screen answers by running its connection steps
  // again.
  VodeMessenger::Publish(Signals::UpdateVersionLater, true);
}

}  // namespace Game::Scripts
