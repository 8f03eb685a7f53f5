// Accounts: a guest per device, and provider accounts that can be linked to a player and signed in with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/task/task.h"
#include "platform/service_error.h"

namespace Hearth::Platform {

enum class SignInProvider { Google, PlayGames, Apple };

struct SignedInUser {
  std::string Id;  // Holds no dot, so it can be one step of a field path.
  std::string DisplayName;
  std::vector<SignInProvider> Providers;
};

// Proof of a provider account. The token is a secret.
struct Credential {
  SignInProvider Provider = SignInProvider::Google;
  std::string Token;
};

enum class CredentialUse { SignIn, Link };

// The account service refused. The numbers are offsets into the game's block of binding result codes.
class AuthError : public ServiceError {
 public:
  static constexpr int Failure = 1;
  static constexpr int InvalidCredential = 4;
  static constexpr int CredentialAlreadyInUse = 10;
  static constexpr int ProviderAlreadyLinked = 15;
  static constexpr int NetworkRequestFailed = 19;

  AuthError(int code, const std::string& message) : ServiceError(message), Code(code) {}
  int Code;
};

// A provider's own sign-in failed. The numbers are offsets into the game's block of provider result codes.
class ProviderError : public ServiceError {
 public:
  static constexpr int Cancelled = 2;
  static constexpr int NetworkError = 8;

  ProviderError(int status, const std::string& message) : ServiceError(message), Status(status) {}
  int Status;
};

class SignInService {
 public:
  virtual ~SignInService() = default;

  virtual std::optional<SignedInUser> CurrentUser() const = 0;

  // None when the device has no such account. Google reports a cancel or a lost connection as a ProviderError;
  // Play Games gives none for those too.
  virtual Engine::Task<std::optional<Credential>> RequestCredential(SignInProvider provider, CredentialUse use) = 0;

  // These three fail with an AuthError, and leave the user they return signed in.
  virtual Engine::Task<SignedInUser> SignInAsGuest() = 0;
  virtual Engine::Task<SignedInUser> SignIn(Credential credential) = 0;
  virtual Engine::Task<SignedInUser> Link(std::string userId, Credential credential) = 0;

  virtual void SignOut() = 0;
  // Undoes an account switch that did not go through: the session that the last SignOut ended is current again.
  virtual void RestoreSession() = 0;

  // Raised after the current user or its providers changed.
  Engine::Listeners<> StateChanged;
};

// The view that lets the player choose which provider account to link.
class AccountPicker {
 public:
  virtual ~AccountPicker() = default;

  // The index of the chosen name, or none for a cancel.
  virtual Engine::Task<std::optional<std::size_t>> Pick(SignInProvider provider, std::vector<std::string> names) = 0;
};

}  // namespace Hearth::Platform
