#include "foundation/signals.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/saving/saved_components.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "startup/domain/messages.h"
#include "startup/domain/nimbrel_auth.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Login;
using namespace Login::AuthMethod;
using namespace Platform::CollectionName;
using Platform::AccountChoice;
using Platform::Service;
using Platform::Value;

class LoginTest : public GameFixture {
 protected:
  LoginTest() { GivenTable<Csv::DefaultResourceConfig>("resource\ngem 10"); }

  static int Ask(int method) { return Send<LoginOutbound>(LoginInbound{.AuthMethod = method}).ResultCode; }
  static int Switch(int binding = BINDING_GOOGLE) {
    return Send<SwitchAccountOutbound>(SwitchAccountInbound{.PreviousAuthMethod = binding}).ResultCode;
  }

  int Bind(int binding, AccountChoice choice) {
    _services->Switches.NextAccount = choice;
    return Ask(binding);
  }

  void Tamper(const Platform::DocumentPath& path, const char* field, Value value) {
    Value document = _services->Documents.Read(path).value();
    document.Set(field, std::move(value));
    _services->Documents.Put(path, document);
  }

  std::vector<Value> AllPlayersDocuments() const {
    std::vector<Value> documents;
    ForEachSavedComponent([&](auto saved) {
      for (const auto& found : _services->Documents.Find({saved.Collection})) documents.push_back(found.Data);
    });
    return documents;
  }

  // Leaves the guest running, and the other player's provider account as the one picked.
  std::string CreateOtherPlayer() {
    Bind(BINDING_GOOGLE, AccountChoice::OtherPlayer);
    Switch();
    const std::string id = Player::Id();
    Switch(SWITCH_GUEST_ACCOUNT);
    return id;
  }
};

TEST_F(LoginTest, AFirstStartFallsBackToANewGuest) {
  EXPECT_EQ(Player::Setting().AuthMethod, LOGIN_GUEST);
  EXPECT_EQ(Player::Id(), Singleton::Of<NimbrelAuth>().GetPlayerId());
  EXPECT_EQ(Player::Auth().PlayerName, Player::Auth().DeviceName);
  EXPECT_EQ(Player::Auth().SessionCount, 1);
  EXPECT_EQ(_services->Journal.Select("analytics", "user_id").at(0).Name, Player::Id());
  Restart();
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 10) << "the starting resources are granted once";
}

TEST_F(LoginTest, ABindingKeepsThePlayerAndServesTheNextStart) {
  const PlayerComponents before = Player::Instance();
  const std::string id = Player::Id();
  EXPECT_EQ(Bind(BINDING_GOOGLE_PLAY_GAME, AccountChoice::Own), LogicCode::SUCCESS);
  EXPECT_TRUE(FirebaseAuthUtils::IsGooglePlayGameBinded());
  EXPECT_FALSE(FirebaseAuthUtils::IsGoogleBinded());
  EXPECT_EQ(Player::Instance().Money, before.Money);
  EXPECT_EQ(Player::Setting().AuthMethod, LOGIN_GUEST);
  Restart();
  EXPECT_EQ(Player::Id(), id);
  EXPECT_EQ(Player::Setting().AuthMethod, LOGIN_GOOGLE_PLAY_GAME);
}

TEST_F(LoginTest, ProvidersFailuresBecomeResultCodes) {
  EXPECT_EQ(Bind(BINDING_GOOGLE, AccountChoice::OtherPlayer), 1110);
  EXPECT_EQ(Bind(BINDING_GOOGLE, AccountChoice::Cancel), 1002);
  EXPECT_EQ(Bind(BINDING_GOOGLE_PLAY_GAME, AccountChoice::Cancel), 1000);
  EXPECT_EQ(Ask(LOGIN_APPLE), LogicCode::FAILED);
  Quit();
  Boot();
  EXPECT_EQ(Ask(BINDING_GOOGLE_PLAY_GAME), LogicCode::PLAYER_NOT_LOGIN);
}

TEST_F(LoginTest, AForeignDocumentRefusesTheLoadAndIsKept) {
  const std::string id = Player::Id();
  SetItem(31001001, 3);
  Quit();
  Tamper({PLAYER_ITEM, id}, "_id", "someone else");
  Boot();
  EXPECT_EQ(LogIn(), LogicCode::SAVE_DAMAGED);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("someone else")));
  Run(11);
  EXPECT_EQ(_services->Documents.Read({PLAYER_ITEM, id})->At("_id").AsText(), "someone else");
}

TEST_F(LoginTest, ALoadThatFailsMakesNoGuestAndWritesNothing) {
  // Through a provider, so that a fallback to the guest would be tried.
  CreateOtherPlayer();
  ASSERT_EQ(Switch(), LogicCode::SUCCESS);
  const std::string id = Player::Id();
  ScheduleEvent(16, 1, Now(), Now());
  Quit();

  const std::tuple<Platform::DocumentPath, const char*, Value, int> damages[] = {
      {{PLAYER_MONEY, id}, "level", "seven", LogicCode::SAVE_DAMAGED},
      {{PLAYER_MAP, id}, "map", Value::Map{{"10001000", "not an island"}}, LogicCode::SAVE_DAMAGED},
      {{SERVER_ADMIN, "event"}, "event_list", 3, LogicCode::FAILED},
  };
  for (const auto& [path, field, value, code] : damages) {
    SCOPED_TRACE(field);
    const Value sound = _services->Documents.Read(path).value();
    Tamper(path, field, value);
    const auto documents = AllPlayersDocuments();
    Boot();
    EXPECT_EQ(LogIn(), code);
    EXPECT_FALSE(Player::IsLoaded());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(field)));
    VodeMessenger::Publish(Signals::ApplicationPause, true);
    Quit();
    EXPECT_TRUE(AllPlayersDocuments() == documents);
    _services->Documents.Put(path, sound);
  }
  Start();
  EXPECT_EQ(Player::Id(), id);
}

// As on a full or read-only disk: the device's own settings are refused, and the player is loaded all the same.
TEST_F(LoginTest, ADeviceThatRefusesItsSettingsStillLogsIn) {
  const std::string id = Player::Id();
  Quit();
  Boot();
  _services->Folder.OnDevice.Execute("PRAGMA query_only = 1");
  EXPECT_EQ(LogIn(), LogicCode::SUCCESS);
  EXPECT_EQ(Player::Id(), id);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("readonly database")));
}

TEST_F(LoginTest, AStartWithABannedProviderAccountEndsAsTheGuest) {
  const std::string guest = Player::Id();
  const std::string other = CreateOtherPlayer();
  Switch();
  Quit();
  Tamper({PLAYER_AUTHENTICATION, other}, "state", 1);
  Start();
  EXPECT_EQ(Player::Id(), guest);
  EXPECT_EQ(Player::Setting().AuthMethod, LOGIN_GUEST);
}

TEST_F(LoginTest, ASwitchSavesTheAccountItLeavesAndMixesNothing) {
  const std::string guest = Player::Id();
  Hold(Gems(77));
  Bind(BINDING_GOOGLE, AccountChoice::OtherPlayer);
  // Slow enough for passes to fall due while the other player is being loaded and started.
  _services->Switches.SetDelay(Service::DocumentReads, 15);
  const Heard<SwitchAccountOutbound> switched;
  const Heard<bool> passes(Signals::RequestSaveData);
  VodeMessenger::PublishInbound(SwitchAccountInbound{.PreviousAuthMethod = BINDING_GOOGLE});
  Scheduler::Run(0.1);
  Run(29);
  EXPECT_EQ(passes.size(), 1);
  EXPECT_EQ(Switch(), LogicCode::FAILED) << "one switch at a time";
  Run(2);
  ASSERT_TRUE(switched.back().IsSuccess());
  EXPECT_NE(Player::Id(), guest);
  EXPECT_EQ(Player::Setting().AuthMethod, LOGIN_GOOGLE);
  EXPECT_EQ(Stored(PLAYER_MONEY).At("money").At("2").At("number").AsInteger(), 10);

  ASSERT_EQ(Switch(SWITCH_GUEST_ACCOUNT), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 77);
}

// The player left a moment ago had its slow-changing components written, but the new one has none of them yet.
TEST_F(LoginTest, ANewAccountsFirstPassWritesEveryComponentSoACrashLeavesAWholeSave) {
  Bind(BINDING_GOOGLE, AccountChoice::OtherPlayer);
  ASSERT_EQ(Switch(), LogicCode::SUCCESS);
  const std::string other = Player::Id();
  Run(SyncConstant::SAVE_INTERVAL + 1);
  Crash();
  Start();
  EXPECT_EQ(Player::Id(), other);
}

TEST_F(LoginTest, ASwitchThatFailsKeepsThePlayerAndTheSignIn) {
  const std::string other = CreateOtherPlayer();
  const std::string guest = Player::Id();
  const auto money = Player::Instance().Money;
  const auto expectUnchanged = [&](int code, int expected) {
    EXPECT_EQ(code, expected);
    EXPECT_EQ(Player::Instance().Money, money);
    EXPECT_EQ(Singleton::Of<NimbrelAuth>().GetPlayerId(), guest);
    EXPECT_EQ(Singleton::Of<Platform::SignInService>().CurrentUser().value().Id, guest);
    EXPECT_EQ(Player::Setting().AuthMethod, LOGIN_GUEST);
  };

  expectUnchanged(Switch(2), LogicCode::FAILED);
  _services->Switches.FailNext(Service::SignIn);
  expectUnchanged(Switch(), 1101);
  for (const Service service : {Service::DocumentWrites, Service::DocumentReads}) {
    _services->Switches.FailNext(service);
    expectUnchanged(Switch(), LogicCode::FAILED);
    EXPECT_EQ(TakeErrors().size(), 1);
  }
  // This one fails only after the other player has been built.
  _services->Documents.Put({SERVER_ADMIN, "event"}, Value::Map{{"event_list", 3}});
  expectUnchanged(Switch(), LogicCode::FAILED);
  EXPECT_EQ(TakeErrors().size(), 1);
  Tamper({PLAYER_AUTHENTICATION, other}, "state", 1);
  expectUnchanged(Switch(), LogicCode::PLAYER_BAN);

  SetLevel(9);
  EXPECT_TRUE(Await(Singleton::Of<SnapshotService>().ForceSave()));
  EXPECT_EQ(Stored(PLAYER_MONEY).At("level").AsInteger(), 9);
  EXPECT_EQ(_services->Documents.Read({PLAYER_MONEY, other})->At("level").AsInteger(), 1);
}

}  // namespace

}  // namespace Hearth::Testing
