#include "foundation/signals.h"
#include "player/domain/cloud/nimbrel_firestore.h"
#include "player/domain/player_auth.h"
#include "player/domain/player_daily_reward.h"
#include "player/domain/saving/snapshot_service.h"
#include "support/game_fixture.h"
#include "world/domain/player_map.h"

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
