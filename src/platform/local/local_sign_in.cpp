/*
 * Plays the part of the account servers with two databases: online.db says which player owns an
 * account, and device.db which guest and which accounts this device remembers. A caller gets a
 * credential from RequestCredential and hands it to Link or SignIn, while a guest needs none.
 * These three ways in first wait on ReachAccounts, so a failed connection changes nothing, and end
 * in BeginSession, which builds the user from the links and announces it. SignOut keeps what
 * RestoreSession needs to undo it.
 */
#include "platform/local/local_sign_in.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/time/clocks.h"
#include "platform/local/local_device.h"
#include "platform/local/local_services.h"

namespace Hearth::Platform {
namespace {

using Engine::Task;

// In the order of AccountChoice. An account's name is also its token.
constexpr std::array AccountNames = {"Robin", "Morgan"};

// The number is stored in provider_links and, through AccountKey, in the names of identities.
// Renumbering SignInProvider would hand saved accounts to another provider.
std::int64_t NumberOf(SignInProvider provider) { return static_cast<std::int64_t>(provider); }
std::string AccountKey(SignInProvider provider) { return fmt::format("account_{}", NumberOf(provider)); }

}  // namespace

LocalSignIn::LocalSignIn(LocalServices& services) : _services(services) {
  for (const SignInProvider provider : {SignInProvider::Google, SignInProvider::PlayGames}) {
    // Gives "Morgan" to neighbour-0001, so that linking it as another player ends in
    // CredentialAlreadyInUse. Each start runs this again, and OR IGNORE passes over a row that is
    // already there.
    services.Folder.Online.Execute("INSERT OR IGNORE INTO provider_links VALUES(?, ?, ?)",
                                   {NumberOf(provider), AccountNames[1], OtherPlayerId});
  }
}

Task<std::optional<Credential>> LocalSignIn::RequestCredential(SignInProvider provider, CredentialUse use) {
  co_await _services.Switches.Latency(Service::SignIn);
  // Only Google tells of a lost connection or a cancelled pick by an exception; for another
  // provider both come back as no credential.
  const bool reportsErrors = provider == SignInProvider::Google;
  if (_services.Switches.IsOffline) {
    if (reportsErrors) throw ProviderError(ProviderError::NetworkError, "No connection");
    co_return std::nullopt;
  }

  std::optional<std::string> account;
  if (use == CredentialUse::SignIn) {
    // Nobody is asked here. The pick comes first because a refused Link remembers nothing: after
    // "Morgan" is picked and Link throws CredentialAlreadyInUse, this still yields "Morgan", and
    // SignIn then opens neighbour-0001.
    account = _picked.contains(provider) ? _picked[provider] : RememberedAccount(provider);
  } else if ((account = co_await PickAccount(provider))) {
    _picked[provider] = *account;
  } else if (reportsErrors) {
    throw ProviderError(ProviderError::Cancelled, "The player cancelled");
  }
  // Also reached for Google, without an error, when a sign-in finds neither a pick nor a
  // remembered account.
  if (!account) co_return std::nullopt;
  co_return Credential{provider, *account};
}

Task<SignedInUser> LocalSignIn::SignInAsGuest() {
  co_await ReachAccounts();
  co_return BeginSession(GuestId());
}

// The device's guest, which online.db also knows, so that a lost device.db finds its save again. A guest is made only
// where the folder knows none, so one that none of the folder's guests has was damaged, and would start a new game in
// the player's place.
std::string LocalSignIn::GuestId() {
  Database& device = _services.Folder.OnDevice;
  Database& online = _services.Folder.Online;
  const std::int64_t now = Engine::WallClock::Now().time_since_epoch().count();
  const auto held = device.SelectOne("SELECT value FROM identities WHERE name = 'guest'");
  if (!held || !online.SelectOne("SELECT 1 FROM guests WHERE player_id = ?", {*held})) {
    if (const auto kept = online.SelectOne("SELECT player_id FROM guests ORDER BY made_time DESC LIMIT 1")) {
      device.Execute("REPLACE INTO identities VALUES('guest', ?)", {*kept});
      if (held) {
        Engine::Log::Warning(
            "device.db held a guest id that this folder never made, \"{}\", and has {} back from "
            "online.db",
            *held, *kept);
      } else {
        Engine::Log::Warning("device.db had lost the guest id, and has it back from online.db");
      }
    }
  }
  // Must follow the repair above, which may just have put the guest's id back into device.db.
  const std::string id = StableId(device, "guest");
  online.Execute("INSERT OR IGNORE INTO guests VALUES(?, ?)", {id, now});
  return id;
}

Task<SignedInUser> LocalSignIn::SignIn(Credential credential) {
  co_await ReachAccounts();
  const std::optional<std::string> owner = OwnerOf(credential);
  // Thrown before Remember, so an account without a player is not kept for the next start.
  if (!owner) throw AuthError(AuthError::InvalidCredential, "The account is linked to no player");
  Remember(credential);
  co_return BeginSession(*owner);
}

Task<SignedInUser> LocalSignIn::Link(std::string userId, Credential credential) {
  co_await ReachAccounts();
  // An account that this same player already owns passes here, and is then stopped by the insert,
  // which adds no row.
  if (const auto owner = OwnerOf(credential); owner && *owner != userId) {
    throw AuthError(AuthError::CredentialAlreadyInUse, "The account belongs to another player");
  }
  if (_services.Folder.Online.Execute("INSERT OR IGNORE INTO provider_links VALUES(?, ?, ?)",
                                      {NumberOf(credential.Provider), credential.Token, userId}) == 0) {
    throw AuthError(AuthError::ProviderAlreadyLinked, "The player already has an account of this provider");
  }
  Remember(credential);
  co_return BeginSession(userId);
}

void LocalSignIn::SignOut() {
  // A second sign-out in a row must not replace the kept session with none.
  if (!_current) return;
  _signedOut = std::exchange(_current, std::nullopt);
  // Copied now, since signing in as someone else before RestoreSession may overwrite the
  // remembered accounts.
  _signedOutAccounts = {{SignInProvider::Google, RememberedAccount(SignInProvider::Google)},
                        {SignInProvider::PlayGames, RememberedAccount(SignInProvider::PlayGames)}};
  StateChanged.Invoke();
}

void LocalSignIn::RestoreSession() {
  if (!_signedOut) return;
  for (const auto& [provider, account] : _signedOutAccounts) {
    // Deleted even where nothing is put back: if no Google account was remembered at sign-out and
    // "Morgan" was signed in with since, none is remembered again.
    _services.Folder.OnDevice.Execute("DELETE FROM identities WHERE name = ?", {AccountKey(provider)});
    if (account) Remember({provider, *account});
  }
  // Puts the user back as it was, without reading the links or needing a connection. The kept
  // session is emptied, so a second call does nothing.
  _current = std::exchange(_signedOut, std::nullopt);
  StateChanged.Invoke();
}

Task<> LocalSignIn::ReachAccounts() {
  try {
    co_await _services.Switches.Reach(Service::SignIn);
  } catch (const ServiceError& failure) {
    // Callers of the sign-in methods expect AuthError, so the service's failure is translated,
    // with its text kept.
    throw AuthError(_services.Switches.IsOffline ? AuthError::NetworkRequestFailed : AuthError::Failure,
                    failure.what());
  }
}

Task<std::optional<std::string>> LocalSignIn::PickAccount(SignInProvider provider) {
  const std::vector<std::string> names(AccountNames.begin(), AccountNames.end());
  // With neither a scripted choice nor a picker, the first account, "Robin", is taken.
  std::optional<std::size_t> index = 0;
  // The exchange uses up the scripted choice, so it answers one request only.
  if (const auto scripted = std::exchange(_services.Switches.NextAccount, std::nullopt)) {
    index = static_cast<std::size_t>(*scripted);
  } else if (auto* picker = Engine::Singleton::Find<AccountPicker>()) {
    index = co_await picker->Pick(provider, names);
  }
  // No index, or one past the two names, counts as a cancelled pick.
  if (!index || *index >= names.size()) co_return std::nullopt;
  co_return names[*index];
}

std::optional<std::string> LocalSignIn::RememberedAccount(SignInProvider provider) const {
  return _services.Folder.OnDevice.SelectOne("SELECT value FROM identities WHERE name = ?", {AccountKey(provider)});
}

void LocalSignIn::Remember(const Credential& credential) {
  _services.Folder.OnDevice.Execute("REPLACE INTO identities VALUES(?, ?)",
                                    {AccountKey(credential.Provider), credential.Token});
}

std::optional<std::string> LocalSignIn::OwnerOf(const Credential& credential) const {
  return _services.Folder.Online.SelectOne("SELECT player_id FROM provider_links WHERE provider = ? AND account = ?",
                                           {NumberOf(credential.Provider), credential.Token});
}

SignedInUser LocalSignIn::BeginSession(const std::string& userId) {
  SignedInUser user{.Id = userId};
  for (const auto& link : _services.Folder.Online.Select(
           "SELECT provider, account FROM provider_links WHERE player_id = ? ORDER BY provider", {userId})) {
    // One of no provider that the game knows, as one damaged by hand, is kept for whoever mends it, and keeps the
    // player from none of the others.
    const auto provider = Engine::ParseNumber<int>(link[0]);
    if (!provider || *provider < NumberOf(SignInProvider::Google) || *provider > NumberOf(SignInProvider::Apple)) {
      Engine::Log::Error("A link of {} in provider_links names no provider: \"{}\"", userId, link[0]);
      continue;
    }
    user.Providers.push_back(static_cast<SignInProvider>(*provider));
    // Each valid link overwrites the name, so a player with several is called by the account of
    // the highest provider number. A guest without links has no name set here.
    user.DisplayName = link[1];
  }
  // Set before the event, so that a listener asking CurrentUser already gets the new user.
  _current = user;
  StateChanged.Invoke();
  return user;
}

}  // namespace Hearth::Platform
