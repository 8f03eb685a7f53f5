#include "ui/modals/game_modal.h"

#include "engine/navigation/containers.h"
#include "ui/view.h"

namespace Game::Scripts {

Task<> GameModal::CloseThen(Callback action) {
  co_await Container().Pop(*this);
  if (action) action();
}

void GameModal::WillPushEnter() { VodeMessenger::Publish(Signals::HideUIGamePlay, _hidesPlayerInfo); }

void GameModal::WillPopExit(const Arguments&) {
  if (!_disableBlurOnClose) return VodeMessenger::Publish(Signals::HideUIGamePlay, _disablePlayerInfo);
  UiExtension::OnWillPopExit();
  VodeMessenger::Publish(Signals::ShowUIGamePlay, true);
}

}  // namespace Game::Scripts
