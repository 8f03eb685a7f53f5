/*
 * Keeps one row per sign-in provider in step with whether that provider is linked. A tap only
 * publishes a login request; the reply arrives as a message, which redraws the rows and, when the
 * credential is already in use, leads to a question whose yes publishes a switch request. The
 * reply to that request redraws the rows once more.
 */
#include "startup/view/accounts/modal_my_accounts.h"

#include "services/domain/community/community_utils.h"
#include "startup/domain/nimbrel_auth.h"
#include "ui/view.h"

namespace Game::Scripts {
namespace {

using namespace Login;

struct Provider {
  Platform::SignInProvider Id;
  int Binding;
  const char* Name;
  const char* Button;
};

// Runs parallel to _providers, which has three places: one index serves both, so a provider added
// here needs a larger array there.
constexpr Provider Providers[] = {
    {Platform::SignInProvider::Google, AuthMethod::BINDING_GOOGLE, "Google", "button_google"},
    {Platform::SignInProvider::PlayGames, AuthMethod::BINDING_GOOGLE_PLAY_GAME, "Play Games", "button_play_games"},
    {Platform::SignInProvider::Apple, AuthMethod::BINDING_APPLE, "Apple", "button_apple"},
};

Callback LogIn(int authMethod) {
  return [authMethod] { VodeMessenger::PublishInbound(LoginInbound{.AuthMethod = authMethod}); };
}

}  // namespace

void ModalMyAccounts::Bind(Binder& bind) {
  for (size_t row = 0; row < _providers.size(); ++row) {
    bind(_providers[row].Link, Providers[row].Button);
    bind(_providers[row].Text, fmt::format("{}/label", Providers[row].Button));
  }
  bind(buttonSwitchAccount, "button_switch_account");
  bind(buttonDeleteMyAccount, "button_delete_account");
}

void ModalMyAccounts::Initialize(const Arguments&) {
  _subscriptions.On<LoginOutbound>(this, &ModalMyAccounts::OnLogin);
  _subscriptions.On<SwitchAccountOutbound>(this, &ModalMyAccounts::OnSwitchAccount);
  for (size_t row = 0; row < _providers.size(); ++row)
    AddListener(_providers[row].Link, this, LogIn(Providers[row].Binding));
  AddListener(buttonSwitchAccount, this, LogIn(AuthMethod::SWITCH_GUEST_ACCOUNT));
  AddListener(buttonDeleteMyAccount, this, CommunityUtils::OpenDeleteAccount);
  Refresh();
}

void ModalMyAccounts::OnClickClose() { UiExtension::PopThenPushModal(ModalKeys::Setting, this).Forget(); }

void ModalMyAccounts::Refresh() {
  for (size_t row = 0; row < _providers.size(); ++row) {
    const bool isLinked = FirebaseAuthUtils::IsAccountBinded(Providers[row].Id);
    // A linked provider cannot be tapped again. With Google linked, its row reads "Connected" and
    // is disabled, while the others keep the sign-in text and stay active.
    _providers[row].Link->SetInteractable(!isLinked);
    _providers[row].Text->SetText(
        LocalizationUtils::GetCommon(isLinked ? "Connected" : "Sign_in_with_x", Providers[row].Name));
  }
}

void ModalMyAccounts::OnLogin(const LoginOutbound& outbound) {
  Refresh();
  if (outbound.ResultCode != LogicCode::BINDING_CREDENTIAL_ALREADY_IN_USE) return;
  // The callback holds its own copy of the request, since the player answers after this handler
  // has returned.
  const SwitchAccountInbound request{.PreviousAuthMethod = outbound.AuthMethod};
  UiExtension::OpenModalYesNo(
      LocalizationUtils::GetGameUI("switch_account_content"), [request] { VodeMessenger::PublishInbound(request); }, {},
      false, false)
      .Forget();
}

void ModalMyAccounts::OnSwitchAccount(const SwitchAccountOutbound& outbound) {
  Refresh();
  if (!outbound.IsSuccess()) ToastUtils::ShowLogicCode(outbound.ResultCode);
}

}  // namespace Game::Scripts
