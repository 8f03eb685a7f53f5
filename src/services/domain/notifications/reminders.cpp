/*
 * Works out when each kind of reminder is due from the current player's state and the game tables.
 * Each function gives the delay in seconds from now, or nothing when there is no occasion for the
 * reminder. AllReminders ties the functions to their types and fallback texts, and the
 * notification manager goes through that table at each pause, so delays are computed afresh.
 */
#include "services/domain/notifications/reminders.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "production/domain/state/player_building_craft.h"
#include "world/domain/current_island.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::LocalNotification {

namespace {

using OptionalDelay = std::optional<int64_t>;

constexpr int64_t NOT_PLAYING_DAYS_IN_SECONDS = 2 * TimeConstant::SECOND_OF_DAY;
constexpr std::chrono::days NoticeOfEventEnd{1};

int64_t CountDown(double seconds) {
  // The cast drops the fraction: 90.8 seconds count as 90.
  return TimeManager::GetCountDownTime(TimeManager::Time(), static_cast<int>(seconds));
}

int64_t CountDownTo(DateTime time) { return CountDown(TotalSeconds(time - TimeManager::Time())); }

OptionalDelay UntilEnergyIsFull() {
  const int64_t missing = Player::Building().GetEnergyLimit() - Player::Money().GetMoney(MoneyType::ENERGY);
  const auto* regeneration = VodeLoader::GetCsv<Csv::MoneyRegenData>().data.Find(MoneyType::ENERGY);
  // Energy at or above the limit needs no reminder, nor can a time be given without a regeneration
  // entry.
  if (missing < 1 || !regeneration) return std::nullopt;
  // The interval under way began at the regeneration time.
  const DateTime regenerated = Player::Money().GetOrCreateRegenTime(MoneyType::ENERGY);
  // With 27 of 30 energy, an interval of 120 seconds and a regeneration time 50 seconds ago, the
  // delay is 3 * 120 - 50 = 310 seconds.
  return CountDownTo(regenerated + missing * std::chrono::seconds(regeneration->moneyRegenInterval));
}

OptionalDelay UntilCraftingIsComplete() {
  if (!Map::CurrentIsland::IsLoaded()) return std::nullopt;
  const auto& recipes = VodeLoader::GetCsv<Csv::CraftingItemData>();
  int64_t longest = 0;
  for (const auto& building :
       Vode::Building::PlayerBuildingGetExtension::GetCraftingBuilding(Map::CurrentIsland::Id())) {
    int64_t total = 0;
    for (const auto& craft : building->Crafts) {
      // A job that waits in the queue has not begun: its time is when it was queued. A higher level of the building
      // works faster, as the queue itself counts.
      const bool isWaiting = craft->State == Vode::Craft::CraftState::WAITING;
      // Times add up within a building: a running job with 40 seconds left and a waiting one of 60
      // give 100.
      total +=
          TimeManager::GetCountDownTime(isWaiting ? TimeManager::Time() : craft->StartTime,
                                        BuildingUtils::GetCraftingInterval(building->Type, craft->CraftingId, recipes));
    }
    // Buildings work side by side, so the slowest decides when all is complete: totals of 100 and
    // 70 seconds give 100.
    longest = std::max(longest, total);
  }
  // A longest time of 0 means that no work is left, so there is nothing to announce.
  return longest > 0 ? OptionalDelay(longest) : std::nullopt;
}

OptionalDelay UntilShipReturns() {
  using namespace Merchant;
  // Refreshed first, since the state and times read below decide the result.
  Singleton::Of<ReminderSources>().RefreshMerchantShip();
  const PlayerMerchant& ship = Player::Money().MerchantShip;
  const auto* config = VodeLoader::GetCsv<Csv::MerchantConfig>().data.Find(MerchantType::MERCHANT_SHIP);
  if (ship.State == MerchantState::LOCKED || !config) return std::nullopt;
  // An open ship has yet to leave, so its departure is worked out; otherwise the completion time
  // is used. Created at 1000 with a duration of 600 and a cooldown of 300, an open ship returns at
  // 1900, which at 1200 is 700 seconds away.
  const DateTime departure =
      ship.State == MerchantState::OPENED ? ship.CreatedTime + Seconds(config->durationInSeconds) : ship.CompletedTime;
  return CountDownTo(departure + Seconds(config->cooldownInSeconds));
}

OptionalDelay UntilEventStarts() {
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY)) return std::nullopt;
  const auto event = Singleton::Of<Event::EventTimeService>().GetNextEvent();
  return event ? OptionalDelay(CountDownTo(event->StartTime)) : std::nullopt;
}

OptionalDelay UntilEventsLastDay() {
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY)) return std::nullopt;
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  // Once the last day has begun, its notice would be late. An event that ends in 3 days gives a
  // delay of 2 days; one that ends in 20 hours gives none.
  if (!event || TimeManager::Time() > event->EndTime - NoticeOfEventEnd) return std::nullopt;
  return CountDownTo(event->EndTime - NoticeOfEventEnd);
}

// Depends on no state, so this reminder always has a delay, counted anew from each pause.
OptionalDelay UntilPlayerIsMissed() { return NOT_PLAYING_DAYS_IN_SECONDS; }

}  // namespace

std::span<const Reminder> AllReminders() {
  using namespace GameNotificationType;
  // Static, because the returned span only points to the array. The type also serves as the
  // notification's id, so two entries of one type would replace each other in the queue.
  static constexpr Reminder All[] = {
      {FULL_ENERGY, UntilEnergyIsFull, "Energy full", "Let play game"},
      {COMPLETE_CRAFTING, UntilCraftingIsComplete, "Crafting Completed", "All crafting completed"},
      {MERCHANT_COMING, UntilShipReturns, "Merchant coming", "Let open game to complete merchant order"},
      {EVENT_COMING, UntilEventStarts, "Event coming", "Let open game to play event"},
      {EVENT_ENDING, UntilEventsLastDay, "Event ending", "Let open game to play event"},
      {PLAY_GAME, UntilPlayerIsMissed},
  };
  return All;
}

}  // namespace Game::Scripts::LocalNotification
