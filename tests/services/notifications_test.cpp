#include "buildings/domain/state/player_building_in_map.h"
#include "engine/time/clocks.h"
#include "foundation/signals.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "platform/local/local_device.h"
#include "services/domain/notifications/game_notifications_manager.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Game::Scripts::LocalNotification;
using namespace GameNotificationType;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;

class NotificationsTest : public GameFixture {
 protected:
  NotificationsTest() {
    GivenTable<Csv::MoneyRegenData>("moneyType,moneyRegenInterval\n1,120");
    GivenTable<Csv::ItemData>("type\n31001001");
    GivenTable<Csv::CraftingItemData>("craftingId,itemType,timeInSeconds\n1,31001001,900");
    GivenTable<Csv::MerchantConfig>(
        "merchantType,durationInSeconds,cooldownInSeconds,buildingId\n0,3600,7200,21702010");
  }

  void SetUp() override {
    Start();
    SetMoney(MoneyType::ENERGY, 50);
    Singleton::Of<GameNotificationsManager>();
    VodeMessenger::Publish(Signals::LoadingStatusFirstTime, true);
  }

  // Each id, with the seconds until it is due.
  std::vector<std::pair<int, int>> ScheduledAfter(bool isPause) {
    VodeMessenger::Publish(Signals::ApplicationPause, isPause);
    std::vector<std::pair<int, int>> due;
    for (const auto& notification : ScheduledNotifications(_services->Folder.OnDevice)) {
      due.emplace_back(notification.Id, RoundToInt(TotalSeconds(notification.DeliveryTime - WallClock::Now())));
    }
    return due;
  }
};

TEST_F(NotificationsTest, RemindersAreSpreadOutOnLeavingAndCancelledOnReturning) {
  SetMoney(MoneyType::ENERGY, 49);
  ScheduleEvent(16, 1, Now(), Now() + 27h);
  ScheduleEvent(17, 2, Now() + 30h + 500ms, Now() + 60h);
  EXPECT_THAT(ScheduledAfter(true), ElementsAre(Pair(FULL_ENERGY, 300), Pair(EVENT_ENDING, 300 + 6 * 3600),
                                                Pair(EVENT_COMING, 30 * 3600 - 1), Pair(PLAY_GAME, 48 * 3600)));
  EXPECT_THAT(ScheduledAfter(false), ElementsAre());
  Player::Setting().IsNotification = false;
  EXPECT_THAT(ScheduledAfter(true), ElementsAre());
}

TEST_F(NotificationsTest, CraftingIsCompleteWhenTheBusiestWorkshopIs) {
  for (const int jobs : {1, 2}) {
    const auto workshop = OwnBuilding(21200010, {jobs * 3, 0});
    for (int job = 0; job < jobs; ++job) {
      workshop->Crafts.push_back(MakeShared<Craft::PlayerBuildingCraft>(Craft::PlayerBuildingCraft{1, Now()}));
    }
  }
  EXPECT_THAT(ScheduledAfter(true), ElementsAre(Pair(COMPLETE_CRAFTING, 2 * 899), Pair(PLAY_GAME, 48 * 3600)));
}

TEST_F(NotificationsTest, CraftingIsCompleteSoonerInAFasterWorkshop) {
  GivenTable<Csv::CraftingBuildingData>("buildingType,craftingQueueLength,craftingIds,bonusSpeed\n21200020,6,1,0.25");
  const auto workshop = OwnBuilding(21200020, {3, 0});
  for (const auto state : {Craft::CraftState::CRAFTING, Craft::CraftState::WAITING}) {
    workshop->Crafts.push_back(MakeShared<Craft::PlayerBuildingCraft>(Craft::PlayerBuildingCraft{1, Now(), state}));
  }
  EXPECT_THAT(ScheduledAfter(true), Contains(Pair(COMPLETE_CRAFTING, 2 * 674)));
}

// Each is due at the end of what is under way and of what waits: a queued job, a partly run interval of energy.
TEST_F(NotificationsTest, RemindersCountFromWhatIsUnderWay) {
  const auto workshop = OwnBuilding(21200010, {3, 0});
  for (const auto state : {Craft::CraftState::CRAFTING, Craft::CraftState::WAITING}) {
    workshop->Crafts.push_back(
        MakeShared<Craft::PlayerBuildingCraft>(Craft::PlayerBuildingCraft{1, Now() - 300s, state}));
  }
  EXPECT_THAT(ScheduledAfter(true), Contains(Pair(COMPLETE_CRAFTING, 599 + 899)));
  ScheduledAfter(false);
  workshop->Crafts.clear();
  SetMoney(MoneyType::ENERGY, 40);
  Player::Money().SetRegenTime(MoneyType::ENERGY, Now() - 100s);
  EXPECT_THAT(ScheduledAfter(true), Contains(Pair(FULL_ENERGY, 10 * 120 - 100 - 1)));
}

TEST_F(NotificationsTest, TheShipIsAnnouncedForItsNextVisit) {
  OwnBuilding(21702010, {});
  Player::Money().MerchantShip.State = Merchant::MerchantState::CLOSED;
  Player::Money().MerchantShip.CompletedTime = Now() - 1000s;
  EXPECT_THAT(ScheduledAfter(true), Contains(Pair(MERCHANT_COMING, 6199)));
}

TEST_F(NotificationsTest, TheShipIsBroughtUpToDateFirstSoThatOneWithoutItsDockIsNotAnnounced) {
  Player::Money().MerchantShip.State = Merchant::MerchantState::CLOSED;
  Player::Money().MerchantShip.CompletedTime = Now() - 1000s;
  EXPECT_THAT(ScheduledAfter(true), Not(Contains(Key(MERCHANT_COMING))));
}

}  // namespace

}  // namespace Hearth::Testing
