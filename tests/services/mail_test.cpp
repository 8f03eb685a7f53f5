/*
 * Tests that mails and gift codes pay once through crashes, lost replies, damaged records and a
 * full disk. The admin tool or a direct write puts a mail or code into the local cloud, the game
 * fetches or redeems it by message, and the result is read from reply codes, the gem balance and
 * the stored documents. Faults are armed on the shared service switches or file calls just before
 * the step they should hit. Crash followed by Start shows what had already been written, while
 * running past the save interval first lets pending writes through.
 */
#include <sstream>

#include "buildings/domain/state/player_building_inventory.h"
#include "engine/core/random.h"
#include "gamedata/backend_config.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "platform/documents/collection_name.h"
#include "platform/local/admin.h"
#include "platform/local/local_sign_in.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/system_mail.h"
#include "platform/local/storage/file_calls.h"
#include "services/domain/community/community_utils.h"
#include "services/domain/gift_codes/gift_code_claim_service.h"
#include "services/domain/gift_codes/gift_code_service.h"
#include "services/domain/mail/mail_services.h"
#include "startup/domain/messages.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace GiftCode;
using namespace VodeMail;
using namespace std::chrono_literals;
using Platform::Service;
using testing::ElementsAre;
using testing::HasSubstr;

// Lets a test act as the operator, running the admin tool's commands on the same services that the
// game under test uses.
class OperatorTest : public GameFixture {
 protected:
  void Admin(std::vector<std::string> arguments) {
    std::ostringstream output;
    // A fatal assertion leaves this helper and not the test that called it, so a refused command
    // is reported with its output while the test goes on.
    ASSERT_EQ(RunAdmin(std::move(arguments), output, output, &*_services), 0) << output.str();
  }
};

class MailTest : public OperatorTest {
 protected:
  void SendGems() { Admin({"mail", "compensation", "--reward", "money:2:30"}); }

  static MailList Fetch() {
    // The cloud is not asked again soon after a fetch, so the clock is moved on first; without
    // this a second call would return the mails already held.
    Skip(30s);
    return Send<MailGetOutbound>(MailGetInbound()).Mails;
  }
  static int Claim(const std::string& id) { return Send<MailClaimOutbound>(MailClaimInbound{.MailId = id}).ResultCode; }
  static MailService& Mailbox() { return Singleton::Of<MailService>(); }
};

TEST_F(MailTest, ASystemMailArrivesOnceAndPaysOnceWhateverCrashes) {
  Admin({"mail", "compensation", "--reward", "money:2:30", "--level", "3"});
  const std::string id = Fetch().at(0)->Id;
  EXPECT_EQ(Fetch().size(), 1);
  // The refusal must leave the mail claimable, as the same id is claimed again at level 3.
  EXPECT_EQ(Claim(id), LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  EXPECT_EQ(Claim("other"), LogicCode::MAIL_NOT_FOUND);
  // No save interval has passed, yet the mail comes back once, still new.
  Crash();
  Start();
  ASSERT_EQ(Fetch().size(), 1);
  EXPECT_TRUE(Mailbox().IsHasNewMail());
  SetLevel(3);
  EXPECT_EQ(Claim(id), LogicCode::SUCCESS);
  // Crashing right after the claim shows that the gems and the claimed state were both written at
  // once: the next claim is refused and the balance is 30, not 60.
  Crash();
  Start();
  ASSERT_EQ(Fetch().size(), 1);
  EXPECT_FALSE(Mailbox().IsHasNewMail());
  EXPECT_EQ(Claim(id), LogicCode::MAIL_STATE_INVALID);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 30);
}

TEST_F(MailTest, SystemMailsThatArriveTogetherAreAllKeptOnce) {
  SendGems();
  Admin({"mail", "text", "--text", "The ferry is late."});
  EXPECT_EQ(Fetch().size(), 2);
  // Gives the save time to write both mails before the crash. The fetch afterwards finds the same
  // system mails in the cloud and must match them to the two saved ones, not make four.
  Run(SyncConstant::SAVE_INTERVAL + 1);
  Crash();
  Start();
  EXPECT_EQ(Fetch().size(), 2);
}

TEST_F(MailTest, AClaimWhoseWriteFailedHoldsOverAFetchAndIsWrittenLater) {
  SendGems();
  const std::string id = Fetch().at(0)->Id;
  Restart();
  Fetch();
  // Armed after the fetch so that the claim's own write is the one that fails.
  _services->Switches.FailNext(Service::DocumentWrites);
  Claim(id);
  // The cloud still holds the unclaimed copy here. This fetch must not put it over the claim held
  // in memory, or the mail could be paid twice.
  Fetch();
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_EQ(Claim(id), LogicCode::MAIL_STATE_INVALID);
  // The next save carries the claim that failed to be written, so it survives the crash.
  Run(SyncConstant::SAVE_INTERVAL + 1);
  Crash();
  Start();
  EXPECT_EQ(Fetch().at(0)->State, MailState::REWARD_CLAIMED);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 30);
}

// A write that holds, or a read that is made, though the game never hears of it, is made again: the mail arrives once
// and pays once.
TEST_F(MailTest, AReplyLostOnItsWayFromTheCloudNeitherLosesNorRepeatsAMail) {
  for (const Service lost : {Service::DocumentReads, Service::DocumentWrites}) {
    SCOPED_TRACE(static_cast<int>(lost));
    // The second round starts again from zero with the first round's mail already claimed, so 30
    // at its end means that the old mail did not pay again.
    SetMoney(MoneyType::GEM, 0);
    SendGems();
    _services->Switches.LoseReplies(lost, 1);
    Skip(30s);
    // The outcome is ignored because the reply may be the one that is lost; the Fetch after it has
    // to recover.
    Await(Mailbox().GetMail());
    const auto mails = Fetch();
    ASSERT_FALSE(mails.empty());
    _services->Switches.LoseReplies(lost, 1);
    EXPECT_EQ(Claim(mails.front()->Id), LogicCode::SUCCESS);
    Run(SyncConstant::SAVE_INTERVAL + 1);
    // Disarms a loss that has not been used up, so that it cannot strike the start after the
    // crash.
    _services->Switches.LoseReplies(lost, 0);
    Crash();
    Start();
    const auto kept = Fetch();
    // Compares the claimed mails with the number kept: a repeated mail would show up here as an
    // unclaimed extra.
    EXPECT_EQ(std::ranges::count(kept, MailState::REWARD_CLAIMED, [](const auto& mail) { return mail->State; }),
              std::ssize(kept));
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 30);
    TakeErrors();
  }
}

TEST_F(MailTest, NeitherAFailedFetchNorADamagedMailEmptiesTheMailbox) {
  Admin({"mail", "text", "--text", "The ferry is late."});
  const auto mail = Fetch().at(0);
  EXPECT_EQ(mail->Mail.ContentLocalized, "The ferry is late.");
  EXPECT_TRUE(Send<MailReadOutbound>(MailReadInbound{.MailId = mail->Id}).IsSuccess());
  EXPECT_FALSE(Mailbox().IsHasNewMail());

  SendGems();
  // The mail's text is a lone opening brace, which is not valid JSON, so the document itself can
  // be read but the mail inside it cannot.
  _services->Documents.Put({Platform::CollectionName::SYSTEM_MAIL, "0"},
                           Platform::Value::Map{{"environment", "production"}, {"createdTime", Now()}, {"mail", "{"}});
  _services->Switches.FailNext(Service::DocumentReads);
  Skip(30s);
  // The failed read gives no answer. The next call returns the one mail already held, and after
  // the wait the gem mail joins it while the damaged one stays out.
  EXPECT_FALSE(Await(Mailbox().GetMail()));
  EXPECT_EQ(Await(Mailbox().GetMail())->Mails.size(), 1) << "the cloud is not asked again so soon";
  EXPECT_EQ(Fetch().size(), 2);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(MailTest, AMailWhoseStoredTextIsDamagedIsLeftOutNamedAndKeptWhileTheOthersArrive) {
  using Platform::CollectionName::PLAYER_MAIL, Platform::CollectionName::SYSTEM_MAIL;
  // JSON that stops after a colon. It is inserted by SQL because Put takes a parsed map and could
  // not store broken text.
  constexpr auto Damaged = R"({"environment":"production","receivePlayerId":)";
  const auto bodyOf = [this](const char* collection) {
    return _services->Folder.Online.SelectOne("SELECT body FROM documents WHERE collection = ? AND id = 'cut'",
                                              {collection});
  };
  SendGems();
  for (const char* collection : {SYSTEM_MAIL, PLAYER_MAIL}) {
    _services->Folder.Online.Execute("INSERT INTO documents VALUES(?, 'cut', ?)", {collection, Damaged});
  }
  const auto expectTheOthers = [this] {
    const MailList mails = Fetch();
    EXPECT_EQ(mails.size(), 1);
    // Both damaged records are named by collection and id, once for each fetch, and neither holds
    // back the good mail.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("system_mail/cut"), HasSubstr("player_mail/cut")));
    return mails;
  };
  EXPECT_EQ(Claim(expectTheOthers().at(0)->Id), LogicCode::SUCCESS);
  Run(SyncConstant::SAVE_INTERVAL + 1);
  Crash();
  Start();
  EXPECT_EQ(expectTheOthers().at(0)->State, MailState::REWARD_CLAIMED);
  // The stored text must be the same to the last character after a claim, a save and a crash: an
  // unreadable record is neither rewritten nor deleted.
  for (const char* collection : {SYSTEM_MAIL, PLAYER_MAIL}) EXPECT_EQ(bodyOf(collection), Damaged) << collection;
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 30);
}

TEST_F(MailTest, AMailThatAsksForAnUnreadableVersionIsRefusedAndKept) {
  // The first version has a part that is not a number, the second a part too large for 32 bits.
  for (const char* version : {"1.x", "1.99999999999"}) {
    const Platform::SystemMail sent{.Id = version, .Rewards = {{.Type = 0, .Id = 2, .Number = 30}}, .Version = version};
    _services->Documents.Put({Platform::CollectionName::SYSTEM_MAIL, version}, sent.ToDocument());
    // The mail refused in the first round is still in the list, so the newest is taken from its
    // end.
    const auto mail = Fetch().back();
    EXPECT_EQ(Claim(mail->Id), LogicCode::INVALID_GAME_VERSION) << version;
    EXPECT_EQ(TakeErrors().size(), 1) << version;
    EXPECT_EQ(mail->State, MailState::NEW);
  }
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
}

TEST_F(MailTest, MailStillArrivesAfterTheClockHasMovedBack) {
  Skip(2h);
  Fetch();
  // The last fetch now lies about an hour in the future. Waiting for the clock to pass it again
  // would hold the new mail back for that long.
  Skip(-1h);
  SendGems();
  EXPECT_EQ(Fetch().size(), 1);
}

TEST_F(MailTest, ALinkThatIsNotOnTheWebOpensTheCommunityPageInstead) {
  // The first link is a file and is replaced by the community page from the settings; the second
  // is a web link and opens unchanged.
  for (const char* link : {"file:///etc/passwd", "https://example.org/fair"}) {
    Game::Scripts::CommunityUtils::OpenFacebookCommunity(link);
  }
  const auto opened = _services->Journal.Select("browser", "open");
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].Name, Singleton::Of<Platform::ServiceSettings>().Links.Community);
  EXPECT_EQ(opened[1].Name, "https://example.org/fair");
}

TEST_F(MailTest, AnotherPlayerCannotClaimTheFormersMail) {
  using namespace Login;
  SendGems();
  const std::string id = Fetch().at(0)->Id;
  // The next sign-in gives an account that belongs to the other player, so the login finds it
  // taken and the switch moves the game over to that player.
  _services->Switches.NextAccount = Platform::AccountChoice::OtherPlayer;
  Send<LoginOutbound>(LoginInbound{.AuthMethod = AuthMethod::BINDING_GOOGLE});
  ASSERT_TRUE(
      Send<SwitchAccountOutbound>(SwitchAccountInbound{.PreviousAuthMethod = AuthMethod::BINDING_GOOGLE}).IsSuccess());
  EXPECT_EQ(Claim(id), LogicCode::MAIL_NOT_FOUND);
  // The new player gets a copy of the same system mail under their own id, which is why the former
  // player's mail id is not found.
  EXPECT_EQ(Send<MailGetOutbound>(MailGetInbound()).Mails.at(0)->ReceivePlayerId, Player::Id());
}

TEST_F(MailTest, ARewardBeyondTheCapIsRefusedBySendingAndByClaiming) {
  std::ostringstream output;
  // One more than the cap of 1000000000000, and the tool answers with exit code 2.
  EXPECT_EQ(RunAdmin({"mail", "compensation", "--reward", "money:2:1000000000001"}, output, output, &*_services), 2);
  EXPECT_THAT(output.str(), testing::HasSubstr("gives more than 1000000000000"));

  // One written behind the tool's back is kept, unclaimed.
  Platform::SystemMail huge{.Id = "huge", .Rewards = {{.Type = 0, .Id = 2, .Number = INT64_MAX}}};
  // Put skips the tool's check, so the claim has to make its own before it adds the largest 64-bit
  // number to the balance.
  _services->Documents.Put({Platform::CollectionName::SYSTEM_MAIL, huge.Id}, huge.ToDocument());
  const std::string id = Fetch().at(0)->Id;
  EXPECT_EQ(Claim(id), LogicCode::INVALID_INPUT_DATA);
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  EXPECT_NE(Mailbox().GetMail(id)->State, MailState::REWARD_CLAIMED);
}

class GiftCodeTest : public OperatorTest {
 protected:
  GiftCodeTest() { GivenTable<Csv::ApiGiftCodeConfig>("apiHost,apiPort,apiVersion,gameId\n127.0.0.1,8470,1,1"); }

  static int Redeem(const std::string& code) {
    return Send<GiftCodeClaimOutbound>(GiftCodeClaimInbound{.Code = code}).ResultCode;
  }
};

TEST_F(GiftCodeTest, ACodePaysOnceInAnyLetterCaseAndEveryFailureLooksAlike) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50", "--uses", "10"});
  // Hits the first attempt, so a good code, an empty one and an unknown one give the same answer
  // for three different reasons.
  _services->Switches.FailNext(Service::Backend);
  for (const char* code : {"SPRING", "", "WINTER"}) EXPECT_EQ(Redeem(code), LogicCode::INVALID_INPUT_DATA) << code;
  EXPECT_EQ(Redeem(" spring "), LogicCode::SUCCESS);
  // Nine uses remain, so this refusal is for the player who has already claimed and not for the
  // code.
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
}

TEST_F(GiftCodeTest, AClaimReachesTheCloudWithItsRewardAtOnce) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50"});
  const std::string player = Player::Id();
  EXPECT_EQ(Redeem("SPRING"), LogicCode::SUCCESS);
  // No save interval passes between the claim and the crash, so the gems and the record must both
  // be in the cloud by the time the reply is sent.
  Crash();
  Start();
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
  const auto claims = _services->Documents.Find({Platform::CollectionName::GIFT_CODE_CLAIM});
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(claims[0].Data.At("player_id"), Platform::Value(player));
  EXPECT_EQ(claims[0].Data.At("code"), Platform::Value("SPRING"));
}

// Else the code would be spent for a player who has left, and its reward given to nobody.
TEST_F(GiftCodeTest, TheAccountCannotChangeWhileAClaimWaitsForTheBackend) {
  using namespace Login;
  using namespace Login::AuthMethod;
  Admin({"gift-code", "SPRING", "--reward", "money:2:50"});
  // The provider's account is another player's, which the binding finds and the switch would take over.
  _services->Switches.NextAccount = Platform::AccountChoice::OtherPlayer;
  Send<LoginOutbound>(LoginInbound{.AuthMethod = BINDING_GOOGLE});
  const std::string player = Player::Id();
  _services->Switches.SetDelay(Service::Backend, 5);
  // Published without waiting for the reply, so that the account switch is tried while the claim
  // is still under way.
  VodeMessenger::PublishInbound(GiftCodeClaimInbound{.Code = "SPRING"});
  EXPECT_EQ(Send<SwitchAccountOutbound>(SwitchAccountInbound{.PreviousAuthMethod = BINDING_GOOGLE}).ResultCode,
            LogicCode::FAILED);
  // The check and the claim each take 5, so 15 is enough for the claim to finish and pay the
  // player who made it.
  Run(15);
  EXPECT_EQ(Player::Id(), player);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
}

// The backend spends the code before it answers. A claim made again gets the same answer, and the game grants it only
// where the save holds no record of it: once, whether the first answer was lost or not.
TEST_F(GiftCodeTest, AClaimWhoseAnswerIsLostPaysOnceWhenItIsMadeAgain) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50", "--uses", "1", "--expires", "2030-01-31"});
  // The check's answer comes, the claim's is lost.
  _services->Switches.LoseReplies(Service::Backend, 1, 1);
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  // Even once the code has run out for others, or expired.
  Skip(std::chrono::years(5));
  EXPECT_EQ(Redeem(" spring"), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
  // The backend would repeat its answer, but the save now holds a record of the claim, and the
  // restart below shows that the record lasts.
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  Restart();
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
  EXPECT_EQ(_services->Documents.Find({Platform::CollectionName::GIFT_CODE_CLAIM}).size(), 1);
}

// Two claims under way at once are answered alike, before either record reaches the cloud.
TEST_F(GiftCodeTest, AClaimSentTwiceAtOncePaysOnce) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50"});
  _services->Switches.SetDelay(Service::DocumentWrites, 3);
  VodeMessenger::PublishInbound(GiftCodeClaimInbound{.Code = "SPRING"});
  VodeMessenger::PublishInbound(GiftCodeClaimInbound{.Code = "SPRING"});
  // Outlasts the writes' delay of 3, so both claims are finished when the gems are counted: 50,
  // not 100.
  Run(10);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
}

// A record that cannot be read may be the code's own, as a lost answer is made again.
TEST_F(GiftCodeTest, AClaimMadeAgainWaitsWhileTheRecordsOfClaimsCannotBeRead) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50"});
  // The code is spent in the backend but not granted, which leaves the repeated claim as the one
  // way to its reward.
  _services->Switches.LoseReplies(Service::Backend, 1, 1);
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  // The text opens an object with the player's id and never closes it. Nothing tells which code it
  // was for, so the game cannot rule out that this one was already granted.
  _services->Folder.Online.Execute("INSERT INTO documents VALUES('gift_code_claim', 'cut', ?)",
                                   {fmt::format("{{\"player_id\":\"{}\"", Player::Id())});
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  // With the unreadable record gone the game can see that it holds none for this code, and grants
  // it.
  _services->Folder.Online.Execute("DELETE FROM documents WHERE id = 'cut'");
  EXPECT_EQ(Redeem("SPRING"), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
  TakeErrors();
}

// Nor is a code claimed for the first time while they cannot be read: spent, it would be lost to the others who could
// claim it, until the record was mended.
TEST_F(GiftCodeTest, ACodeIsNotSpentWhileTheRecordsOfClaimsCannotBeRead) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50", "--uses", "1"});
  _services->Folder.Online.Execute("INSERT INTO documents VALUES('gift_code_claim', 'cut', ?)",
                                   {fmt::format("{{\"player_id\":\"{}\"", Player::Id())});
  EXPECT_EQ(Redeem("SPRING"), LogicCode::INVALID_INPUT_DATA);
  // Read from the backend's own table: the refusal came before the backend was asked to spend the
  // code's single use.
  EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT COUNT(*) FROM gift_claims"), "0");
  _services->Folder.Online.Execute("DELETE FROM documents WHERE id = 'cut'");
  EXPECT_EQ(Redeem("SPRING"), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
  TakeErrors();
}

// The backend writes into the folder's online.db. A claim that the disk has no room for is made again once it has.
TEST_F(GiftCodeTest, AClaimThatTheDiskHasNoRoomForSaysSoAndSpendsNothing) {
  using Platform::FileCalls::Call;
  // A handler that returns 0 lets each call through. It is set before the folder is reopened, so
  // that the database is opened with a handler already in place.
  Platform::FileCalls::SetFault([](Call, const std::filesystem::path&) { return 0; });
  Reopen();
  Start();
  Admin({"gift-code", "SPRING", "--reward", "money:2:50"});
  Platform::FileCalls::SetFault([](Call call, const std::filesystem::path& path) {
    // Matching the start of the name also covers the files that SQLite keeps beside the database,
    // such as its journal.
    return call == Call::Write && path.filename().string().starts_with("online.db") ? ENOSPC : 0;
  });
  EXPECT_EQ(Redeem("SPRING"), LogicCode::DISK_FULL);
  // Goes back to the harmless handler instead of removing it, because the database is still open;
  // the handler is removed after Close.
  Platform::FileCalls::SetFault([](Call, const std::filesystem::path&) { return 0; });
  EXPECT_EQ(Redeem("SPRING"), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("database or disk is full")));
  Close();
  Platform::FileCalls::SetFault({});
}

TEST_F(GiftCodeTest, ACodeWhoseRewardTheGameCannotGrantIsRefusedUnspent) {
  // In the second case a grant that would be fine comes first: the code must be refused as a
  // whole, not paid in part.
  const std::vector<Platform::Grant> unknown[] = {
      {{.Type = 1, .Id = 99999999, .Number = 3}},
      {{.Type = 0, .Id = 2, .Number = 5}, {.Type = 3, .Id = 1, .Number = 1}},
      {{.Type = 0, .Id = 2, .Number = INT64_MAX}},
      {{.Type = 0, .Id = 2, .Number = -4}},
      // The storage takes one decoration whatever the number, and nothing that is not a decoration.
      {{.Type = 7, .Id = 21401010, .Number = 3}},
      {{.Type = 7, .Id = 21202010, .Number = 1}},
      // Within the range of money ids, but no money that the game has.
      {{.Type = 0, .Id = 999, .Number = 5}},
      {{.Type = 0, .Id = 3, .Number = 5}}};
  // Codes are added straight to the backend's store, where rewards like these can be kept for the
  // game to refuse.
  Platform::GiftCodes codes(_services->Folder.Online);
  for (size_t i = 0; i < std::size(unknown); ++i) {
    const std::string code = fmt::format("BAD{}", i);
    codes.Add({.Code = code, .Rewards = unknown[i]});
    EXPECT_EQ(Redeem(code), LogicCode::INVALID_INPUT_DATA) << code;
    // A check that still succeeds for this player, together with the zero balance below, shows
    // that the refusal came before the code was spent.
    EXPECT_EQ(codes.Check(code, Player::Id()).Code, Platform::BackendCode::Success) << code << " was spent";
  }
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
}

TEST_F(GiftCodeTest, ADecorationComesIntoStorage) {
  // With its building row in the table and a number of 1, the same decoration that is refused
  // above with a number of 3 is accepted.
  GivenTable<Csv::BuildingData>("type,width,depth\n21401010,1,1");
  Admin({"gift-code", "BENCH", "--reward", "decoration:21401010:1"});
  EXPECT_EQ(Redeem("BENCH"), 0);
  EXPECT_EQ(Player::Building().CountBuildingInStorage(21401010), 1);
}

TEST_F(GiftCodeTest, AReplyIsCreditedToItsOwnCode) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50"});
  VodeMessenger::PublishInbound(GiftCodeClaimInbound{.Code = "SPRING"});
  // Sent before the first reply is in, so the last code sent is WINTER when SPRING is answered.
  VodeMessenger::PublishInbound(GiftCodeClaimInbound{.Code = "WINTER"});
  Run(0.5);
  // The last event must name SPRING, so the code has to travel with its own request and cannot be
  // taken from whichever was sent last.
  const auto parameters = _services->Journal.Select("analytics").back().Parameters;
  EXPECT_THAT(parameters,
              testing::Contains(testing::FieldsAre(testing::_, testing::VariantWith<std::string>("SPRING"))));
}

TEST_F(GiftCodeTest, ACheckAnswersForACodeWithoutSpendingIt) {
  Admin({"gift-code", "SPRING", "--reward", "money:2:50", "--uses", "1"});
  const BackendEndpoint backend = BackendConfig::GiftCode();
  // A client of its own makes a check possible without the claim that Redeem would go on to make.
  const OrvanGiftCode::GiftCodeService client(
      {backend.Host, backend.Port, backend.ApiVersion, backend.GameId, backend.SecretKey});
  const auto check = [&client](const std::string& code) {
    return Await(client.CheckGiftCode({OrvanGiftCode::AuthProvider::GOOGLE, Player::Id(), code})).Code;
  };
  EXPECT_EQ(check("spring"), OrvanGiftCode::LogicCode::SUCCESS);
  // The code has one use, so a second successful check shows that the first did not take it.
  EXPECT_EQ(check("SPRING"), OrvanGiftCode::LogicCode::SUCCESS);
  EXPECT_EQ(check("WINTER"), OrvanGiftCode::LogicCode::GIFT_CODE_NOT_FOUND);
  EXPECT_EQ(check(""), OrvanGiftCode::LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(Redeem("SPRING"), LogicCode::SUCCESS);
  // For the player who claimed it, a check answers as the claim did; for another of the folder, it is used; for one
  // whom the folder does not know, the request is refused.
  EXPECT_EQ(check("SPRING"), OrvanGiftCode::LogicCode::SUCCESS);
  const auto checkFor = [&client](const std::string& player) {
    return Await(client.CheckGiftCode({OrvanGiftCode::AuthProvider::GOOGLE, player, "SPRING"})).Code;
  };
  EXPECT_EQ(checkFor(Platform::LocalSignIn::OtherPlayerId), OrvanGiftCode::LogicCode::GIFT_CODE_IS_ALREADY_USED);
  EXPECT_EQ(checkFor("another"), OrvanGiftCode::LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 50);
}

// A seeded run draws the same numbers again after each restart. A record made after one is kept beside the one made
// at the same point of the run before, and neither pays twice nor is lost.
class SeededRestartTest : public MailTest {
 protected:
  SeededRestartTest() { GivenTable<Csv::ApiGiftCodeConfig>("apiHost,apiPort,apiVersion,gameId\n127.0.0.1,8470,1,1"); }

  static int Redeem(const std::string& code) {
    return Send<GiftCodeClaimOutbound>(GiftCodeClaimInbound{.Code = code}).ResultCode;
  }
};

TEST_F(SeededRestartTest, ARecordMadeAfterARestartOfTheSameSeedKeepsTheOneBeforeIt) {
  struct Case {
    const char* Collection;
    std::function<void(int)> Make;
    // What the player can still be paid once both are made, and what the two pay together.
    std::function<void()> Settle;
    // The mails pay when settled, 10 and 20; the codes pay 50 each as they are made, and settling
    // them merely confirms that the first is refused.
    int Gems;
  };
  const std::vector<Case> cases = {
      {Platform::CollectionName::PLAYER_MAIL,
       [this](int run) {
         // Run 1 sends 10 gems and run 2 sends 20, so a mail lost or paid twice changes the sum of
         // 30.
         Admin({"mail", "compensation", "--reward", fmt::format("money:2:{}", 10 * run)});
         // The fetch is what creates the player's own mail record, the one being counted in this
         // case.
         Fetch();
       },
       [] {
         for (const auto& mail : Fetch()) Claim(mail->Id);
       },
       10 + 20},
      {Platform::CollectionName::GIFT_CODE_CLAIM,
       [this](int run) {
         const std::string code = fmt::format("CODE{}", run);
         Admin({"gift-code", code, "--reward", "money:2:50"});
         EXPECT_EQ(Redeem(code), LogicCode::SUCCESS);
       },
       [] { EXPECT_EQ(Redeem("CODE1"), LogicCode::INVALID_INPUT_DATA); }, 50 + 50},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Collection);
    Restart();
    // The welcome mail arrives first, so that the mails of the two runs take the same place in them.
    for (const auto& mail : Fetch()) Claim(mail->Id);
    // Removes what the welcome mail and the case before have paid, so that the sum belongs to this
    // case alone.
    SetMoney(MoneyType::GEM, 0);
    const size_t before = _services->Documents.Find({each.Collection}).size();
    for (const int run : {1, 2}) {
      Restart();
      // Seeding after each restart makes both runs draw the same numbers. An id taken from them
      // alone would be the same twice, and the second record would replace the first.
      Engine::Random::Seed(7);
      each.Make(run);
    }
    // Restarts once more so that the records are settled from what was stored and not from the
    // second run's memory.
    Restart();
    EXPECT_EQ(_services->Documents.Find({each.Collection}).size(), before + 2);
    each.Settle();
    EXPECT_EQ(MoneyOf(MoneyType::GEM), each.Gems);
  }
}

}  // namespace

}  // namespace Hearth::Testing
