// Links a sign-in provider to the player's account, and offers to switch when that provider's account is another
// player's. Its template shows only the Play Games row.
#pragma once

#include <array>

#include "quests/view/tutorial/interrupting_modal.h"
#include "startup/domain/messages.h"

namespace Game::Scripts {

class ModalMyAccounts : public InterruptingModal {
 public:
  void Initialize(const Arguments& args) override;
  void OnClickClose() override;

 private:
  struct ProviderRow {
    Ref<Button> Link;
    Ref<Label> Text;
  };

  void Bind(Binder& bind) override;
  void Refresh();
  void OnLogin(const Login::LoginOutbound& outbound);
  void OnSwitchAccount(const Login::SwitchAccountOutbound& outbound);

  std::array<ProviderRow, 3> _providers;
  Ref<Button> buttonSwitchAccount, buttonDeleteMyAccount;
};

}  // namespace Game::Scripts
