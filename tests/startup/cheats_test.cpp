#include "buildings/domain/state/player_building_inventory.h"
#include "foundation/signals.h"
#include "gamedata/tables/player_tables.h"
#include "startup/domain/messages.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Cheat;
using CheatsTest = GameFixture;

TEST_F(CheatsTest, SetWhatTheyNameWithinItsLimits) {
  constexpr int Wood = 31001001;
  constexpr int Bench = 21400010;
  GivenTable<Csv::PlayerLevelData>("level,expRequired\n1,0\n2,10\n3,10");
  const Heard<bool> levelSignals(Signals::DataLevelUpdated);
  VodeMessenger::PublishInbound(CheatLevelInbound{.Level = 2});
  VodeMessenger::PublishInbound(CheatLevelInbound{.Level = 4});
  EXPECT_EQ(Player::Money().Level, 2);
  EXPECT_EQ(levelSignals.size(), 2);
  VodeMessenger::PublishInbound(CheatExpInbound{.AddedExp = 10});
  EXPECT_EQ(Player::Money().Level, 3);

  VodeMessenger::PublishInbound(CheatItemInbound{.ItemType = Wood, .ItemNumber = 6});
  VodeMessenger::PublishInbound(CheatItemInbound{.ItemType = Wood, .ItemNumber = -1});
  EXPECT_EQ(ItemsOf(Wood), 6);
  VodeMessenger::PublishInbound(CheatBuildingInbound{.Type = Bench, .Number = 2});
  EXPECT_EQ(Player::Building().CountBuildingInStorage(Bench), 2);

  Hold(Energy(50));
  Skip(std::chrono::hours(1));
  VodeMessenger::PublishInbound(CheatMoneyInbound{.MoneyType = MoneyType::ENERGY, .MoneyNumber = 5});
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 5);
  EXPECT_EQ(Player::Money().GetOrCreateRegenTime(MoneyType::ENERGY), Now());
}

}  // namespace

}  // namespace Hearth::Testing
