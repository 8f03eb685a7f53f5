/*
 * Starts the game with the clock in 2099, stores that time as the beginning of many waits, and
 * starts again with the clock put back. One table of names and functions serves both to set the
 * moments and to check them after the load. None may then lie later than the present, and an offer
 * must keep its length.
 */
#include "buildings/domain/state/player_building_inventory.h"
#include "engine/time/clocks.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "offers/domain/state/iap_limited_offer.h"
#include "support/game_fixture.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {

namespace {

using namespace std::chrono_literals;

class SavedAhead : public GameFixture {};

// A game played with the clock years ahead, and then started with the clock right: every wait that began in those
// years begins now instead, so that adverts, free dynamite and tickets, visits and offers come round again.
TEST_F(SavedAhead, EveryWaitThatBeganAheadBeginsNowAtLoad) {
  const DateTime now = Now();
  Quit();
  WallClock::Set(MakeDateTime(2099, 1, 1));
  Start();

  // Functions rather than references, because the player is loaded again between the two loops and
  // each moment must be found in the state of that time.
  const std::pair<const char*, std::function<DateTime&()>> moments[] = {
      {"flash adverts", []() -> DateTime& { return Player::DailyReward().AdsFlash.StackResetTime; }},
      {"an advert's reward", []() -> DateTime& { return Player::DailyReward().AdsResourceLack.RewardRegenTimes[1]; }},
      {"the shop's adverts", []() -> DateTime& { return Player::DailyReward().AdsInShop.StackResetTime; }},
      {"free dynamite", []() -> DateTime& { return Player::DailyReward().DynamiteClaimTimes[1]; }},
      {"free tickets", []() -> DateTime& { return Player::DailyReward().MiniGame.ResetTime; }},
      {"the daily boost", []() -> DateTime& { return Player::DailyReward().PlayerDailyBoostUp.ActivatedTime; }},
      {"the order board", []() -> DateTime& { return Player::DailyReward().PlayerOrderBoard.CreatedTime; }},
      {"the ship's departure", []() -> DateTime& { return Player::Money().MerchantShip.CompletedTime; }},
      {"a building's advert", []() -> DateTime& { return Player::Building().BuildingInMap.at({2, 2})->LastWatchAds; }},
      {"a regrowth",
       []() -> DateTime& {
         Map::ObstacleRegen& regrowth = Player::Map().Maps.at(HomeIsland)->MapObjectRegens[1];
         regrowth.Type = 1;
         return regrowth.LastRegenTime;
       }},
  };
  // Must come before the loop, which looks the building up at this cell.
  OwnBuilding(21000010, {2, 2});
  for (const auto& [name, moment] : moments) moment() = Now();
  Purchase::IAPLimitedOffer offer{.Group = 1};
  offer.SetData("offer", 3600);
  Player::DailyReward().IAPLimitedOffers.Replace(1, offer);
  Quit();

  WallClock::Set(now);
  Start();
  for (const auto& [name, moment] : moments) EXPECT_LE(moment(), Now()) << name;
  const Purchase::IAPLimitedOffer& loaded = Player::DailyReward().IAPLimitedOffers.at(1);
  EXPECT_LE(loaded.TriggerTime, Now());
  // Both ends of the offer have to move together: were the start alone brought back, the offer
  // would stay open for years instead of its 3600 seconds.
  EXPECT_EQ(loaded.CloseTime - loaded.TriggerTime, 3600s);
}

}  // namespace

}  // namespace Hearth::Testing
