// Sign-in against the links in online.db. Each provider offers two accounts, and the second belongs to another player.
#pragma once

#include <map>

#include "platform/sign_in.h"

namespace Hearth::Platform {

class LocalServices;

class LocalSignIn final : public SignInService {
 public:
  static constexpr auto OtherPlayerId = "neighbour-0001";

  explicit LocalSignIn(LocalServices& services);

  std::optional<SignedInUser> CurrentUser() const override { return _current; }
  Engine::Task<std::optional<Credential>> RequestCredential(SignInProvider provider, CredentialUse use) override;
  Engine::Task<SignedInUser> SignInAsGuest() override;
  Engine::Task<SignedInUser> SignIn(Credential credential) override;
  Engine::Task<SignedInUser> Link(std::string userId, Credential credential) override;
  void SignOut() override;
  void RestoreSession() override;

 private:
  Engine::Task<> ReachAccounts();
  Engine::Task<std::optional<std::string>> PickAccount(SignInProvider provider);
  std::optional<std::string> RememberedAccount(SignInProvider provider) const;
  std::optional<std::string> OwnerOf(const Credential& credential) const;
  void Remember(const Credential& credential);
  SignedInUser BeginSession(const std::string& userId);
  std::string GuestId();

  LocalServices& _services;
  std::optional<SignedInUser> _current;
  // What RestoreSession puts back.
  std::optional<SignedInUser> _signedOut;
  std::map<SignInProvider, std::optional<std::string>> _signedOutAccounts;
  // A pick is remembered across runs only once it was linked or signed in with. Otherwise a player who picked another
  // player's account and then declined to switch would wake up as that player at the next start.
  std::map<SignInProvider, std::string> _picked;
};

}  // namespace Hearth::Platform
