// The signed-in user, and the providers' sign-ins with their failures turned into result codes.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "platform/sign_in.h"

namespace Com::Orvan::Vode {

struct FirebaseLoginResult {
  int ResultCode = 0;
  std::string PlayerId;
  std::string PlayerName;
};

class NimbrelAuth {
 public:
  NimbrelAuth();

  // Neither ever fails as a task.
  Task<FirebaseLoginResult> LoginAsGuest();
  Task<FirebaseLoginResult> LoginWithProvider(Platform::SignInProvider provider, Platform::CredentialUse use);

  void SignOut() { Client().SignOut(); }
  // Undoes the last SignOut, and any sign-in since.
  void RestoreSession() { Client().RestoreSession(); }
  // Empty before the first sign-in.
  std::string GetPlayerId() const { return User ? User->Id : std::string(); }

  // The last user who signed in; signing out does not clear it.
  std::optional<Platform::SignedInUser> User;
  Platform::SignInService* Instance = nullptr;

 private:
  Platform::SignInService& Client() const;
  void OnStateChanged();
};

// All are false before the first sign-in.
namespace FirebaseAuthUtils {

bool IsAccountBinded(Platform::SignInProvider provider);
inline bool IsGoogleBinded() { return IsAccountBinded(Platform::SignInProvider::Google); }
inline bool IsGooglePlayGameBinded() { return IsAccountBinded(Platform::SignInProvider::PlayGames); }
inline bool IsAppleBinded() { return IsAccountBinded(Platform::SignInProvider::Apple); }

}  // namespace FirebaseAuthUtils

}  // namespace Com::Orvan::Vode
