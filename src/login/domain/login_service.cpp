#include "login/domain/login_service.h"

#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "kernel/domain/saving/save_load_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_auth.h"
#include "login/domain/player_service.h"
#include "platform/start_refusal.h"
#include "services/domain/gift_codes/gift_code_claim_service.h"
#include "startup/domain/nimbrel_auth.h"

namespace Com::Orvan::Vode::Login {

using namespace AuthMethod;

namespace {

// The file that holds the saved documents, within the data folder.
constexpr const char* SaveFile = "online.db";

Task<FirebaseLoginResult> AskProvider(int authMethod) {
  using enum Platform::SignInProvider;
  auto& auth = Singleton::Of<NimbrelAuth>();
  const auto use = IsLogin(authMethod) ? Platform::CredentialUse::SignIn : Platform::CredentialUse::Link;
  switch (authMethod) {
    case LOGIN_GUEST:
    case SWITCH_GUEST_ACCOUNT: co_return co_await auth.LoginAsGuest();
    case LOGIN_GOOGLE:
    case BINDING_GOOGLE: co_return co_await auth.LoginWithProvider(Google, use);
    case LOGIN_GOOGLE_PLAY_GAME:
    case BINDING_GOOGLE_PLAY_GAME: co_return co_await auth.LoginWithProvider(PlayGames, use);
    default: co_return FirebaseLoginResult{LogicCode::FAILED};
  }
}

std::optional<int> LoginMethodOf(int bindingMethod) {
  switch (bindingMethod) {
    case SWITCH_GUEST_ACCOUNT: return LOGIN_GUEST;
    case BINDING_GOOGLE: return LOGIN_GOOGLE;
    case BINDING_GOOGLE_PLAY_GAME: return LOGIN_GOOGLE_PLAY_GAME;
    case BINDING_APPLE: return LOGIN_APPLE;
    default: return std::nullopt;
  }
}

Task<> ShowLoading(bool isShow) {
  auto* overlay = Singleton::Find<LoadingOverlay>();
  return overlay ? overlay->ShowLoading(isShow) : Task<>();
}

// The account is there but could not be loaded. A guest in its place would look like lost progress.
bool IsLoadFailure(const LoginOutbound& result) {
  const bool isRefused = result.ResultCode == LogicCode::FAILED || result.ResultCode == LogicCode::SAVE_DAMAGED;
  return isRefused && !result.PlayerId.empty();
}

}  // namespace

Task<LoginOutbound> LoginService::Login(LoginInbound request) {
  const int remembered = Player::Setting().AuthMethod;
  Log::Info("LoginService Login AuthMethod {}", request.AuthMethod);
  Log::Info("inboundAuthMethod {}", request.AuthMethod);
  Log::Info("PlayerSetting AuthMethod {}", remembered);
  if (request.AuthMethod != LOGIN_AUTO) co_return co_await StartLoginFlow(request.AuthMethod);

  const LoginOutbound result =
      co_await StartLoginFlow(remembered == LOGIN_GOOGLE ? LOGIN_GOOGLE : DEFAULT_LOGIN_METHOD);
  if (result.IsSuccess() || IsLoadFailure(result)) co_return result;
  co_return co_await StartLoginFlow(LOGIN_GUEST);
}

Task<SwitchAccountOutbound> LoginService::SwitchAccount(SwitchAccountInbound request) {
  const std::optional<int> method = LoginMethodOf(request.PreviousAuthMethod);
  if (!method || (_switch && !_switch->IsCompleted()) || Singleton::Of<GiftCode::GiftCodeClaimService>().IsClaiming()) {
    co_return Refuse<SwitchAccountOutbound>(LogicCode::FAILED);
  }

  _switch = SwitchTo(*method);
  const LoginOutbound login = co_await *_switch;
  SwitchAccountOutbound result;
  static_cast<LoginData&>(result) = login;
  co_return result.WithCode(login.ResultCode);
}

Task<LoginOutbound> LoginService::SwitchTo(int authMethod) {
  auto& snapshots = Singleton::Of<SnapshotService>();
  // Leaving an account whose progress could not be saved would lose it.
  if (!co_await snapshots.ForceSave()) co_return Refuse<LoginOutbound>(LogicCode::FAILED);

  const auto suspension = snapshots.Suspend();
  auto& auth = Singleton::Of<NimbrelAuth>();
  auth.SignOut();
  const LoginOutbound login = co_await StartLoginFlow(authMethod);
  if (!login.IsSuccess()) auth.RestoreSession();
  co_return login;
}

Task<LoginOutbound> LoginService::StartLoginFlow(int authMethod) {
  Log::Info("Start Login Flow: {}", authMethod);
  LoginOutbound result = co_await AuthByService(authMethod);
  if (!result.IsSuccess() || !IsLogin(authMethod)) co_return result;

  result = co_await EnterAccount(result);
  // Remembered once loaded: after a switch that fails, the next start signs in to the account still being played.
  if (result.IsSuccess()) {
    Log::Info("Save Auth Method: {}", authMethod);
    Player::Setting().AuthMethod = authMethod;
    Player::Setting().SaveSettings();
  }
  co_return result;
}

Task<LoginOutbound> LoginService::AuthByService(int authMethod) {
  Log::Info("AuthByService {}", authMethod);
  co_await ShowLoading(true);
  NimbrelCrashlytics::Record("[LOGIN] Start login");
  const FirebaseLoginResult user = co_await AskProvider(authMethod);
  NimbrelCrashlytics::Record("[LOGIN] Finish login");
  ShowLoading(false).Forget();

  LoginOutbound result;
  result.AuthMethod = authMethod;
  result.PlayerId = user.PlayerId;
  result.PlayerName = user.PlayerName;
  co_return result.WithCode(user.ResultCode);
}

Task<LoginOutbound> LoginService::EnterAccount(LoginOutbound signedIn) {
  NimbrelCrashlytics::Record("[LOGIN] Load player data");
  try {
    signedIn.LoadResult =
        MakeShared<PlayerLoadResult>(co_await Singleton::Of<SnapshotService>().Load(signedIn.PlayerId));
    const Shared<PlayerAuth> account = signedIn.LoadResult->AuthResult.GetSnapshot();
    // Refused before it is built, so that a banned account never replaces the player who is playing.
    if (account && account->State == AuthState::BAN) co_return signedIn.WithCode(LogicCode::PLAYER_BAN);
    co_await Singleton::Of<PlayerService>().CreateOrLoadPlayer(signedIn);
    co_return signedIn;
  } catch (const DamagedSave& failure) {
    // At the start the game stops here and says so in its window, where the newest good copy is offered; a switch to
    // a damaged account keeps the player who is playing.
    if (_switch && !_switch->IsCompleted()) {
      Log::Error("The save is damaged, and is kept as it is: {}", failure.what());
    } else {
      Platform::RefuseStart({Platform::StartRefusal::Reason::DamagedSave, SaveFile, failure.what()});
    }
    co_return signedIn.WithCode(LogicCode::SAVE_DAMAGED);
  } catch (const std::exception& failure) {
    Log::Error("The player could not be loaded: {}", failure.what());
    co_return signedIn.WithCode(LogicCode::FAILED);
  }
}

}  // namespace Com::Orvan::Vode::Login
