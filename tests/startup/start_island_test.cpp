/*
 * Checks which island a start opens, by writing the choice into the player's state and asking
 * Map::GetStartMapId. A choice that cannot be opened falls back to the home island.
 */
#include "startup/domain/start_island.h"

#include "gamedata/tables/event_tables.h"
#include "support/game_fixture.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {
namespace {

using namespace std::chrono_literals;

class StartIslandTest : public GameFixture {
 protected:
  // Runs before SetUp boots the game, so the table is ready when the game starts.
  StartIslandTest() { GivenTable<Csv::EventConfig>("eventType,mapList\n16,10003001"); }

  static int OpensAfterChoosing(int mapId) {
    Player::Map().MapSelectedId = mapId;
    return Map::GetStartMapId();
  }
};

TEST_F(StartIslandTest, AStoryIslandOpensUntilItIsMarkedForDeletion) {
  EXPECT_EQ(OpensAfterChoosing(-1), HomeIsland);
  EXPECT_EQ(OpensAfterChoosing(10001001), 10001001);
  Player::Map().MapDeleted.Replace(10001001, TimeExtension::TimeInSeconds(Now()));
  EXPECT_EQ(OpensAfterChoosing(10001001), HomeIsland);
}

TEST_F(StartIslandTest, AnEventIslandOpensOnlyDuringItsOwnEvent) {
  ScheduleEvent(16, 1, Now() - 1h, Now() + 1h);
  EXPECT_EQ(OpensAfterChoosing(10003001), 10003001);
  EXPECT_EQ(OpensAfterChoosing(10003002), HomeIsland);
  // The event ends one hour from now, so two hours on it has been over for an hour.
  Skip(2h);
  EXPECT_EQ(OpensAfterChoosing(10003001), HomeIsland);
}

}  // namespace
}  // namespace Hearth::Testing
