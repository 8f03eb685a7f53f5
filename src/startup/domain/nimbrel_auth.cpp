/*
 * Signs the player in as a guest or through a provider and turns each outcome into a
 * FirebaseLoginResult. Instance is set when NimbrelCore reports ready; until then Client() throws,
 * and the two login methods turn that into a failed result. The service's StateChanged event keeps
 * User current and passes a new user's id on to crash reports, attribution, analytics and adverts.
 */
#include "startup/domain/nimbrel_auth.h"

#include "kernel/domain/cloud/nimbrel_core.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "platform/adverts.h"
#include "platform/analytics.h"

namespace Com::Orvan::Vode {

using namespace Platform;

namespace {

FirebaseLoginResult ResultOf(const SignedInUser& user) { return {LogicCode::SUCCESS, user.Id, user.DisplayName}; }

// A refusal or a cancel is part of normal play; anything else is a fault.
FirebaseLoginResult ResultOf(const std::exception& failure) {
  Log::Write(dynamic_cast<const ServiceError*>(&failure) ? LogLevel::Warning : LogLevel::Error,
             fmt::format("The sign-in failed: {}", failure.what()));
  // The error's own code is added to a base, so a code of 3 comes out as BINDING_FAILED + 3 and
  // the caller can tell the causes apart. A ProviderError is offset in the same way from
  // LOGIN_GOOGLE_FAILED, whichever provider it came from.
  if (const auto* auth = dynamic_cast<const AuthError*>(&failure)) return {LogicCode::BINDING_FAILED + auth->Code};
  if (const auto* provider = dynamic_cast<const ProviderError*>(&failure)) {
    return {LogicCode::LOGIN_GOOGLE_FAILED + provider->Status};
  }
  return {LogicCode::FAILED};
}

}  // namespace

NimbrelAuth::NimbrelAuth() {
  NimbrelCore::WhenReady([this] {
    // If the callback ran again, a second listener would handle every change of state twice.
    if (Instance) return;
    Instance = &Singleton::Of<SignInService>();
    Instance->StateChanged.Add([this] { OnStateChanged(); });
  });
}

Task<FirebaseLoginResult> NimbrelAuth::LoginAsGuest() {
  try {
    // Client() is called inside the try, so a service that is not ready yet also ends as a result
    // code.
    co_return ResultOf(co_await Client().SignInAsGuest());
  } catch (const std::exception& failure) {
    co_return ResultOf(failure);
  }
}

Task<FirebaseLoginResult> NimbrelAuth::LoginWithProvider(SignInProvider provider, CredentialUse use) {
  // Linking adds a credential to the user already signed in. Without one it is refused here,
  // before any credential is requested.
  if (use == CredentialUse::Link && !User) co_return FirebaseLoginResult{LogicCode::PLAYER_NOT_LOGIN};
  try {
    const std::optional<Credential> credential = co_await Client().RequestCredential(provider, use);
    // No credential and no exception gives the bare base code, with no status added.
    if (!credential) co_return FirebaseLoginResult{LogicCode::LOGIN_GOOGLE_FAILED};
    if (use == CredentialUse::Link) co_return ResultOf(co_await Client().Link(GetPlayerId(), *credential));
    co_return ResultOf(co_await Client().SignIn(*credential));
  } catch (const std::exception& failure) {
    co_return ResultOf(failure);
  }
}

SignInService& NimbrelAuth::Client() const {
  if (!Instance) throw ServiceError("The account service is not ready");
  return *Instance;
}

void NimbrelAuth::OnStateChanged() {
  const std::optional<SignedInUser> current = Instance->CurrentUser();
  if (!current) return;
  // Compared before User is overwritten, because GetPlayerId reads the id from User.
  const bool isAnotherUser = current->Id != GetPlayerId();
  // Stored even when the id is unchanged, since IsAccountBinded reads the provider list from this
  // copy.
  User = current;
  if (!isAnotherUser) return;

  NimbrelCrashlytics::Record("[FIREBASE AUTH] Signed in");
  Singleton::Of<Attribution>().SetCustomerUserId(current->Id);
  Singleton::Of<Analytics>().SetUserId(current->Id);
  NimbrelCrashlytics::SetUserId(current->Id);
  Singleton::Of<Adverts>().SetUserId(current->Id);
}

bool FirebaseAuthUtils::IsAccountBinded(SignInProvider provider) {
  const auto& user = Singleton::Of<NimbrelAuth>().User;
  return user && std::ranges::count(user->Providers, provider) > 0;
}

}  // namespace Com::Orvan::Vode
