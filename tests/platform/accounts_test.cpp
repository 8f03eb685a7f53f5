/*
 * Tests of signing in, linking a provider and switching accounts, run against the services that
 * the fixture opens. Start and Link drive the one SignInService, and the player's id that Start
 * returns is what the tests compare. Reopen stands for a restart between two starts, so what still
 * holds after it did not depend on the session before.
 */
#include "platform/local/local_sign_in.h"
#include "support/services_fixture.h"

namespace Hearth::Platform {
namespace {

using Engine::Singleton;
constexpr auto PlayGames = SignInProvider::PlayGames;

class Accounts : public Testing::ServicesFixture {
 protected:
  Accounts() { Reopen(); }

  static SignInService& Auth() { return Singleton::Of<SignInService>(); }

  // What the game does at every start: the provider if the device has an account, otherwise the guest.
  static std::string Start() {
    const auto credential = Await(Auth().RequestCredential(PlayGames, CredentialUse::SignIn));
    return Await(credential ? Auth().SignIn(*credential) : Auth().SignInAsGuest()).Id;
  }

  // Needs a user signed in, so Start comes first. Gives 0 on success or the code of an AuthError;
  // other exceptions pass through to the test.
  int Link(AccountChoice choice) {
    _services->Switches.NextAccount = choice;
    try {
      const auto credential = Await(Auth().RequestCredential(PlayGames, CredentialUse::Link));
      Await(Auth().Link(Auth().CurrentUser()->Id, credential.value()));
      return 0;
    } catch (const AuthError& failure) {
      return failure.Code;
    }
  }
};

TEST_F(Accounts, TheGuestStaysTheSamePlayerThroughRestartsAndLinking) {
  const std::string guest = Start();
  Reopen();
  EXPECT_EQ(Start(), guest);
  EXPECT_EQ(Link(AccountChoice::Own), 0);
  EXPECT_EQ(Link(AccountChoice::Own), AuthError::ProviderAlreadyLinked);

  Reopen();
  // Start would give the same id through its guest branch, so this shows that the provider's
  // branch is now the one taken.
  EXPECT_TRUE(Await(Auth().RequestCredential(PlayGames, CredentialUse::SignIn)));
  EXPECT_EQ(Start(), guest);
  EXPECT_THAT(Auth().CurrentUser()->Providers, testing::ElementsAre(PlayGames));
}

// A link of no provider that the game knows, as one damaged by hand, is passed over, and the player starts with the
// others.
TEST_F(Accounts, ALinkThatCannotBeReadKeepsNobodyFromStarting) {
  const std::string guest = Start();
  EXPECT_EQ(Link(AccountChoice::Own), 0);
  // Not a number, a number past 32 bits, and a small number.
  for (const char* provider : {"abc", "99999999999", "7"}) {
    _services->Folder.Online.Execute("INSERT INTO provider_links VALUES(?, 'Robin', ?)", {provider, guest});
  }
  Reopen();
  EXPECT_EQ(Start(), guest);
  EXPECT_THAT(Auth().CurrentUser()->Providers, testing::ElementsAre(PlayGames));
  TakeErrors();
}

TEST_F(Accounts, AnotherPlayersAccountIsKeptOnlyByASwitchThatWentThrough) {
  const std::string guest = Start();
  EXPECT_EQ(Link(AccountChoice::OtherPlayer), AuthError::CredentialAlreadyInUse);
  Reopen();
  EXPECT_EQ(Start(), guest) << "declined";

  // The undone switch goes first because it ends on the guest, from whom the second pass must set
  // out; the kept one ends on the other player.
  for (const bool isUndone : {true, false}) {
    Link(AccountChoice::OtherPlayer);
    Auth().SignOut();
    EXPECT_EQ(Start(), LocalSignIn::OtherPlayerId);
    if (isUndone) Auth().RestoreSession();
    const std::string expected = isUndone ? guest : LocalSignIn::OtherPlayerId;
    EXPECT_EQ(Auth().CurrentUser()->Id, expected);
    Reopen();
    EXPECT_EQ(Start(), expected);
  }
}

TEST_F(Accounts, CancellingAndBeingOfflineAreRefusals) {
  _services->Switches.NextAccount = AccountChoice::Cancel;
  EXPECT_THROW(Await(Auth().RequestCredential(SignInProvider::Google, CredentialUse::Link)), ProviderError);
  _services->Switches.IsOffline = true;
  EXPECT_THROW(Start(), AuthError);
  // A start that failed leaves nobody signed in.
  EXPECT_FALSE(Auth().CurrentUser());
}

}  // namespace
}  // namespace Hearth::Platform
