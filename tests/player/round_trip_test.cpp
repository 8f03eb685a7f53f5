/*
 * Checks that a player's state survives a quit and a new start when it is saved to the cloud, to
 * the device or to both. PlayAndRestart writes the loaded components as one text before Quit and
 * compares it with the text after the next start; the tests that call it then look at the stored
 * form itself. The last two tests keep both copies and make them disagree, to see which one is
 * taken. StartSavingTo sets the switches before Start, so that the load already follows them.
 */
#include "foundation/json/json_service.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/saved_components.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "login/domain/player_service.h"
#include "platform/device.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using Adapter::JsonConverter::JsonService;
using namespace Platform::CollectionName;

constexpr int Wood = 31001001;
// More than 32 bits hold: cut to 32 bits, 5000000000 would come back as 705032704.
constexpr int64_t Billions = 5'000'000'000;

// Every component but the account record, which each login changes.
std::string StateOfPlayer() {
  std::string text;
  ForEachSavedComponent([&](auto saved) {
    if (saved.Collection != std::string(PLAYER_AUTHENTICATION))
      text += JsonService::Serialize(Player::Instance().*saved.InPlayer);
  });
  return text;
}

// Joins the keys in the order in which the record gives them, so an expected text fails on a moved
// field as well as on a lost or added one.
std::string KeysOf(const Value& record) {
  std::string keys;
  for (const auto& entry : record.AsMap()) keys += (keys.empty() ? "" : " ") + entry.Key;
  return keys;
}

class RoundTripTest : public GameFixture {
 protected:
  RoundTripTest() {
    GivenTable<Csv::DefaultResourceConfig>("resource\ngem 10\nenergy 20");
    GivenTable<Csv::PlayerLevelData>("level,expRequired,reward_1\n1,0,\n2,100,gem 5\n3,200,");
  }
  // Empty, so that the first start is the one in StartSavingTo, after the switches are set.
  void SetUp() override {}

  void StartSavingTo(bool device, bool cloud) {
    Singleton::Of<GameConfig>().allowSaveLoadDevice = device;
    Singleton::Of<GameConfig>().allowSaveLoadFirestore = cloud;
    Start();
    // The cloud form reads a time that was never set as the present, which would make the copies differ.
    for (const int type : {MoneyType::PLAYER_EXP, MoneyType::ENERGY, MoneyType::GEM})
      Player::Money().SetRegenTime(type, StartTime);
  }

  void PlayAndRestart(bool device, bool cloud) {
    StartSavingTo(device, cloud);
    const std::string id = Player::Id();
    ASSERT_EQ(Singleton::Of<CostService>().Remove(Gems(3), SpendSource::EnergyBuy), LogicCode::SUCCESS);
    Singleton::Of<RewardService>().AddWithoutValidate({Exp(130), Resource::Item(Wood, Billions)}, EarnSource::Cheat);
    Map::CurrentIsland::State()->AddMapObject(22000001, {3, -2});
    Player::DailyReward().NotBoughtIAPOncePack("vode_20001");
    Player::Tracking().IAPLogs.push_back({"vode_20001", Now()});
    const std::string before = StateOfPlayer();

    Quit();
    StartSavingTo(device, cloud);
    EXPECT_EQ(StateOfPlayer(), before);
    // StateOfPlayer leaves the account record out, so its id and its count of sessions, one for
    // each of the two starts, are checked apart.
    EXPECT_EQ(Player::Id(), id);
    EXPECT_EQ(Player::Auth().SessionCount, 2);
    EXPECT_EQ(Player::Money().Level, 2);
    // The player starts with 10 gems and spends 3; the 130 experience passes the 100 of level 2,
    // whose reward adds 5, which makes 12.
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 12);
    EXPECT_EQ(ItemsOf(Wood), Billions);
    EXPECT_TRUE(Map::CurrentIsland::State()->MapObjects.contains({3, -2}));
  }
};

TEST_F(RoundTripTest, AGuestIsFoundTheSameInTheCloud) {
  PlayAndRestart(false, true);
  EXPECT_EQ(KeysOf(Stored(PLAYER_AUTHENTICATION)),
            "_id name device_name device_id device_model device_os state register_time login_time avatar_id frame_id "
            "session_count sender_address continent_name country_name city_name country_code");
  EXPECT_THAT(KeysOf(Stored(PLAYER_MONEY)),
              testing::StartsWith("_id level money owned_character controllable_character avatar frame "
                                  "ranking_cached_key ranking_reward event_join_state merchant_ship merchant_butler"));
  EXPECT_EQ(KeysOf(Stored(PLAYER_MONEY).At("money").At("2")), "type number regen_time");
  EXPECT_EQ(JsonService::ToText(Stored(PLAYER_ITEM).At("item")),
            R"({"31001001":{"type":31001001,"number":5000000000}})");
}

TEST_F(RoundTripTest, AGuestIsFoundTheSameOnTheDevice) {
  PlayAndRestart(true, false);
  EXPECT_TRUE(Stored(PLAYER_ITEM).IsNull());
  // The device's form has numbers for keys where the cloud's has names: the owner's id is under
  // "90", and an item's type and number are under "0" and "1".
  EXPECT_EQ(Singleton::Of<Platform::Preferences>().GetString(PLAYER_ITEM),
            R"({"90":")" + Player::Id() + R"(","0":{"31001001":{"0":31001001,"1":5000000000}}})");
  EXPECT_TRUE(Singleton::Of<Platform::DeviceFiles>().Read(PLAYER_MAP));
}

TEST_F(RoundTripTest, ADamagedOrForeignDeviceCopyLeavesTheClouds) {
  StartSavingTo(true, true);
  SetItem(Wood, 4);
  Quit();
  Singleton::Of<Platform::Preferences>().SetString(PLAYER_ITEM, "{broken");
  // Sound JSON, but its "90" names another player, so its level of 3 must not be taken.
  Singleton::Of<Platform::Preferences>().SetString(PLAYER_MONEY, R"({"90":"someone else","0":3,"1":{}})");
  StartSavingTo(true, true);
  EXPECT_EQ(ItemsOf(Wood), 4);
  EXPECT_EQ(Player::Money().Level, 1);
  // Just the unreadable text is reported; the copy of another player is passed over without an
  // error.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("player_item is damaged")));
}

TEST_F(RoundTripTest, TheSideChosenInAConflictReplacesBoth) {
  StartSavingTo(true, true);
  auto& snapshots = Singleton::Of<SnapshotService>();
  SetItem(Wood, 4);
  Await(snapshots.ForceSave());
  EXPECT_FALSE(Await(snapshots.Load(Player::Id())).IsConflicted());

  SetItem(Wood, 9);
  // The device takes the 9 while the cloud's write fails and leaves it at 4, which makes the
  // conflict.
  _services->Switches.FailNext(Platform::Service::DocumentWrites);
  Await(snapshots.ForceSave());
  TakeErrors();
  const auto copies = MakeShared<PlayerLoadResult>(Await(snapshots.Load(Player::Id())));
  EXPECT_TRUE(copies->IsConflicted());
  EXPECT_EQ(copies->ToPlayer().Item->GetItem(Wood), 9);

  // A component that only the other side has is taken from there, and not made anew over it.
  copies->QuestResult.SnapshotFromRemote = nullptr;
  // With false, ToPlayer prefers the cloud's side, which now has no quests, so the device's stand
  // in.
  EXPECT_EQ(copies->ToPlayer(false).Quest, copies->QuestResult.SnapshotFromLocal);

  // LoadResult alone is set, and the choice then falls on the cloud's copy, with its 4.
  EXPECT_TRUE(Send<Sync::SnapshotSelectOutbound>(Sync::SnapshotSelectInbound{.LoadResult = copies}).IsSuccess());
  EXPECT_EQ(ItemsOf(Wood), 4);
  // Gives the game a second to write the chosen side back, after which both copies agree again.
  Run(1);
  EXPECT_FALSE(Await(snapshots.Load(Player::Id())).IsConflicted());
}

}  // namespace

}  // namespace Hearth::Testing
