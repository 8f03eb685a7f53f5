#include "engine/core/log.h"
#include "foundation/signals.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/saving/save_load_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "platform/device.h"
#include "platform/local/storage/backups.h"
#include "platform/local/storage/stored_json.h"
#include "support/game_fixture.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {

namespace {

using namespace Platform::CollectionName;
using namespace std::chrono_literals;

class SavingTest : public GameFixture {
 protected:
  // Ends just after the first pass.
  void SetUp() override {
    Start();
    Run(0.5);
  }

  static void Change(int number) {
    SetLevel(number);
    Player::DailyReward().CheckInClaimedDay = number;
    Singleton::Of<SnapshotService>().Save();
  }

  // Of an ordinary component, and of a paced one.
  std::pair<int, int> StoredNumbers() const {
    return {Stored(PLAYER_MONEY).At("level").AsInteger(), Stored(PLAYER_DAILY_REWARD).At("claimed_day").AsInteger()};
  }

  // Why the load would refuse the save as its files hold it, as a backup is checked before it is made.
  std::optional<std::string> FoundDamage(const std::string& playerId) {
    Platform::StoredSave save;
    try {
      for (const auto& row : _services->Folder.Online.Select("SELECT collection, id, body FROM documents")) {
        save.Documents[row[0]].emplace(row[1], Platform::FromStoredJson(row[2]));
      }
    } catch (const Platform::DamagedDocument& failure) {
      return failure.what();
    }
    for (const auto& row : _services->Folder.OnDevice.Select("SELECT key, value FROM preferences")) {
      save.DeviceCopies.emplace(row[0], row[1]);
    }
    for (const auto& row : _services->Folder.OnDevice.Select("SELECT name, body FROM files")) {
      save.DeviceCopies.emplace(row[0], row[1]);
    }
    return SaveLoadService::FindDamage(save, playerId);
  }

  void Tamper(const char* collection, const char* field, Value value) {
    Value document = Stored(collection);
    document.Set(field, std::move(value));
    _services->Documents.Put({collection, Player::Id()}, document);
  }
};

TEST_F(SavingTest, PassesComeEveryTenSecondsAndPacedComponentsEveryTwenty) {
  Change(5);
  Run(9);
  EXPECT_EQ(StoredNumbers(), std::pair(1, 0));
  Run(1.5);
  EXPECT_EQ(StoredNumbers(), std::pair(5, 0));
  Run(10.5);
  EXPECT_EQ(StoredNumbers(), std::pair(5, 5));
}

TEST_F(SavingTest, APauseSavesAtOnceWithoutPacing) {
  Change(5);
  VodeMessenger::Publish(Signals::ApplicationPause, true);
  EXPECT_EQ(StoredNumbers(), std::pair(5, 5));
}

TEST_F(SavingTest, AClockThatMovedBackCountsAsDue) {
  Change(5);
  Skip(-1h);
  Run(0.5);
  EXPECT_EQ(StoredNumbers(), std::pair(5, 5));
}

TEST_F(SavingTest, WhatHasNotChangedIsNotWrittenAgain) {
  Tamper(PLAYER_MONEY, "level", 7);
  Tamper(PLAYER_AUTHENTICATION, "name", "Set by an operator");
  Run(11);
  EXPECT_EQ(StoredNumbers().first, 7);
  Change(5);
  Run(11);
  EXPECT_EQ(Stored(PLAYER_AUTHENTICATION).At("name").AsText(), "Set by an operator");
}

TEST_F(SavingTest, AFailedCommitIsRepeatedByTheNextPass) {
  Player::Auth().PlayerName = "Wren";
  Change(5);
  _services->Switches.FailNext(Platform::Service::DocumentWrites);
  Run(10.5);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("commit failed")));
  EXPECT_EQ(StoredNumbers().first, 1);
  Run(10.5);
  EXPECT_EQ(StoredNumbers().first, 5);
  EXPECT_EQ(Stored(PLAYER_AUTHENTICATION).At("name").AsText(), "Wren");
}

// Each kind of damage refuses the load and leaves every document as it was, also after the time of several passes.
TEST_F(SavingTest, ADamagedSaveIsRefusedAndNothingIsWrittenOverIt) {
  const std::string id = Player::Id();
  SetLevel(5);
  SetMoney(MoneyType::GEM, 40);
  Singleton::Of<SnapshotService>().Save();
  Run(10.5);
  const auto documents = [&] {
    std::map<std::string, Value> stored;
    for (const char* collection : {PLAYER_AUTHENTICATION, PLAYER_MONEY, PLAYER_ITEM, PLAYER_QUEST, PLAYER_BUILDING,
                                   PLAYER_MAP, PLAYER_DAILY_REWARD, PLAYER_TRACKING})
      stored[collection] = _services->Documents.Read({collection, id}).value_or(Value());
    return stored;
  };
  const auto original = documents();
  // As stored, so that a text that cannot be read is compared too.
  const auto texts = [&] {
    return _services->Folder.Online.Select("SELECT collection, body FROM documents WHERE id = ? ORDER BY collection",
                                           {id});
  };
  const auto lose = [&](const char* collection) {
    _services->Folder.Online.Execute("DELETE FROM documents WHERE collection = ?", {collection});
    Singleton::Of<Platform::Preferences>().Remove(collection);
  };
  // A cloud document that is damaged is enough: the device's copy does not stand in for it.
  const auto replace = [&](const std::string& collection, Value document) {
    _services->Documents.Put({collection, id}, document);
  };
  const auto without = [](Value document, const char* field) {
    std::erase_if(document.AsMap(), [&](const auto& entry) { return entry.Key == field; });
    return document;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> damages{
      {"no account record", [&] { lose(PLAYER_AUTHENTICATION); }},
      {"no money", [&] { lose(PLAYER_MONEY); }},
      {"no map", [&] { lose(PLAYER_MAP); }},
      // The check-in days and the packs bought, and the piggy bank and the purchases counted.
      {"no daily rewards", [&] { lose(PLAYER_DAILY_REWARD); }},
      {"no tracking", [&] { lose(PLAYER_TRACKING); }},
      {"another player's money", [&] { replace(PLAYER_MONEY, Value(original.at(PLAYER_MONEY)).Set("_id", "x")); }},
      {"items in place of quests", [&] { replace(PLAYER_QUEST, Value(original.at(PLAYER_ITEM)).Set("_id", id)); }},
      {"money without a level", [&] { replace(PLAYER_MONEY, without(original.at(PLAYER_MONEY), "level")); }},
      {"buildings without a map", [&] { replace(PLAYER_BUILDING, without(original.at(PLAYER_BUILDING), "map")); }},
      {"gems without their number",
       [&] {
         Value money = original.at(PLAYER_MONEY);
         Value* gems = money.Find("money")->Find("2");
         *gems = without(*gems, "number");
         replace(PLAYER_MONEY, money);
       }},
      {"money whose text is cut short",
       [&] {
         _services->Folder.Online.Execute("UPDATE documents SET body = substr(body, 1, 20) WHERE collection = ?",
                                          {PLAYER_MONEY});
       }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    Crash();
    damage();
    const auto damaged = texts();
    Boot();
    // What the load refuses, a backup is not made of.
    EXPECT_TRUE(FoundDamage(id).has_value());
    EXPECT_EQ(LogIn(), LogicCode::SAVE_DAMAGED);
    Run(25);
    EXPECT_EQ(texts(), damaged);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The game cannot go on")));

    Crash();
    for (const auto& [collection, document] : original) replace(collection, document);
    Boot();
    EXPECT_EQ(FoundDamage(id), std::nullopt);
    ASSERT_EQ(LogIn(), LogicCode::SUCCESS);
    EXPECT_EQ(Player::Money().Level, 5);
    EXPECT_EQ(MoneyOf(MoneyType::GEM), 40);
  }
  // A device copy that is damaged the load passes over, where it reads them, and takes the cloud's: so does the check
  // of a backup.
  Crash();
  _services->Folder.OnDevice.Execute("REPLACE INTO preferences VALUES(?, ?)", {PLAYER_MONEY, "{\"_id\": "});
  // Nor is the save of another account beside it, which only a switch to it loads, and refuses.
  _services->Documents.Put({PLAYER_MONEY, "another"}, Value::Map{{"_id", "another"}, {"level", "five"}});
  Boot();
  Singleton::Of<GameConfig>().allowSaveLoadDevice = true;
  EXPECT_EQ(FoundDamage(id), std::nullopt);
  EXPECT_TRUE(FoundDamage("another").has_value());
  ASSERT_EQ(LogIn(), LogicCode::SUCCESS);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 40);
  TakeErrors();
}

// A document damaged while the game plays, as by a bad write or a hand edit, that no pass writes over, as the account's
// while it does not change: the load refuses it at the next start, and so the backups are made only of a save that
// the load takes. However long the game plays on, the sound copy before the damage is kept and put back.
TEST_F(SavingTest, ASaveDamagedWhilePlayingIsNotCopiedAndASoundCopyIsPutBack) {
  const auto onFolder = [&] {
    Singleton::Reset();
    _services.emplace(Directory()).Provide();
    _services->Documents.IsSimulating = false;
  };
  onFolder();
  Start();
  const std::string id = Player::Id();
  const struct {
    const char* name;
    const char* field;
    Value value;
  } damages[] = {
      {"a field of the wrong kind", "avatar_id", "twelve"},
      {"a number beyond what its field holds", "avatar_id", std::int64_t(1) << 40},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    SetLevel(5);
    Singleton::Of<SnapshotService>().Save();
    Skip(Platform::Backups::Interval);
    Run(10.5);
    _services->Folder.Copies.Wait();
    ASSERT_FALSE(_services->Folder.Copies.List().empty());
    Value account = Stored(PLAYER_AUTHENTICATION);
    account.Set(damage.field, damage.value);
    _services->Documents.Put({PLAYER_AUTHENTICATION, id}, account);
    // Half an hour and more of play, with a copy due at every pass.
    Engine::LogCapture log;
    for (int level = 6; level <= 10; ++level) {
      SetLevel(level);
      Singleton::Of<SnapshotService>().Save();
      Skip(Platform::Backups::Interval);
      Run(10.5);
      _services->Folder.Copies.Wait();
    }
    EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr("would refuse to load")));
    Crash();
    Boot();
    EXPECT_EQ(LogIn(), LogicCode::SAVE_DAMAGED);
    TakeErrors();
    Singleton::Reset();
    _services.reset();
    const Platform::Backups backups(Directory());
    const auto newest = backups.Newest();
    ASSERT_TRUE(newest.has_value());
    backups.Restore(*newest);
    onFolder();
    Boot();
    ASSERT_EQ(LogIn(), LogicCode::SUCCESS);
    EXPECT_EQ(Player::Money().Level, 5);
  }
}

// The segment holds nothing that the player earned: one lost is made anew, and saved, rather than lock the player out.
TEST_F(SavingTest, ALostSegmentIsMadeAnewAndTheRestLoads) {
  const std::string id = Player::Id();
  SetLevel(5);
  Singleton::Of<SnapshotService>().Save();
  Run(10.5);
  Crash();
  _services->Folder.Online.Execute("DELETE FROM documents WHERE collection = ?", {PLAYER_SEGMENT});
  Singleton::Of<Platform::Preferences>().Remove(PLAYER_SEGMENT);
  Boot();
  Engine::LogCapture log;
  ASSERT_EQ(LogIn(), LogicCode::SUCCESS);
  EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr(
                             fmt::format("The save of {} lacks player_segment, which holds nothing that the player "
                                         "earned, and a new one is made",
                                         id))));
  EXPECT_EQ(Player::Money().Level, 5);
  Run(10.5);
  EXPECT_TRUE(_services->Documents.Read({PLAYER_SEGMENT, id}).has_value());
}

// A byte that is not UTF-8 costs its character, not the player.
TEST_F(SavingTest, ANameWithABadByteLoadsWithTheByteReplaced) {
  const std::string id = Player::Id();
  Crash();
  _services->Folder.Online.Execute(
      "UPDATE documents SET body = replace(body, '\"name\":\"', '\"name\":\"W' || CAST(x'ff' AS TEXT) || 'ren') "
      "WHERE collection = ?",
      {PLAYER_AUTHENTICATION});
  Singleton::Of<Platform::Preferences>().Remove(PLAYER_AUTHENTICATION);
  Boot();
  ASSERT_EQ(LogIn(), LogicCode::SUCCESS);
  EXPECT_EQ(Player::Id(), id);
  EXPECT_TRUE(Player::Auth().PlayerName.starts_with("W\xEF\xBF\xBDren"));
}

TEST_F(SavingTest, TheHomeIslandIsSavedWhenAStartFallsBackToIt) {
  constexpr int Elsewhere = 10011000;
  _islands[Elsewhere] = FlatIsland();
  Player::Map().MapSelectedId = Elsewhere;
  Restart();
  Map::CurrentIsland::Load(HomeIsland);
  Run(0.5);
  Map::CurrentIsland::State()->AddMapObject(22000001, {1, 1});
  Restart();
  EXPECT_TRUE(Map::PlayerMapUtils::GetOrCreate(HomeIsland)->MapObjects.contains({1, 1}));
}

}  // namespace

}  // namespace Hearth::Testing
