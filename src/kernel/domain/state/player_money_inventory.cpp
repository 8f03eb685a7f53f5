/*
 * Keeps the balances and writes the money component's saved form. Balances are created on first
 * use through GetOrCreate, and each caller chooses the regeneration time that a new one starts
 * with.
 */
#include "kernel/domain/state/player_money_inventory.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode {

void PlayerMoney::Describe(Fields& field) {
  field.Required(Type, "type", "0");
  field.Required(Number, "number", "1");
  field(RegenTime, "regen_time", "2");
  // Corrects a stored balance as it is read, before any rule can spend it.
  if (field.IsReading() && Counts::ToHeld(Number) != Number) {
    Log::Warning("A saved balance of money {}, {}, is outside what the game holds", Type, Number);
    Number = Counts::ToHeld(Number);
  }
}

void PlayerMoneyInventory::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field.Required(Level, "level", "0");
  field.RequiredKeyed(Money, "money", Fields::None, std::mem_fn(&PlayerMoney::Type));
  field.Required(Money, Fields::None, "1");
  field(OwnedCharacters, "owned_character", "3");
  field(ControllableCharacters, "controllable_character", "4");
  field(Avatars, "avatar", "5");
  field(Frames, "frame", "6");
  field(RankingCachedKeys, "ranking_cached_key", "10");
  field(RankingRewards, "ranking_reward", "11");
  field(EventJoinStates, "event_join_state", "12");
  field(MerchantShip, "merchant_ship", "13");
  field(MerchantButler, "merchant_butler", "14");
  field(Review, "review", "15");
  field(RankingCompetitiveTier, "ranking_competitive_tier", "16");
  field.ById(Puzzles, "puzzle", "17");
}

// A new balance starts its regeneration interval now; an existing one keeps its RegenTime. A
// negative number does not even create the entry.
void PlayerMoneyInventory::SetMoney(int type, int64_t number) {
  if (number >= 0) GetOrCreate(type, TimeManager::Time()).Number = Counts::ToHeld(number);
}

// A balance first created here has ZeroDateTime as its RegenTime, and a later GetOrCreateRegenTime
// returns that instead of the current time.
void PlayerMoneyInventory::AddResource(int type, int64_t number) {
  PlayerMoney& balance = GetOrCreate(type, ZeroDateTime);
  balance.Number = Counts::Add(balance.Number, number);
}

// Unlike an item, a balance that reaches 0 keeps its entry, and with it the RegenTime.
void PlayerMoneyInventory::RemoveResource(int type, int64_t number) {
  if (PlayerMoney* balance = Money.Find(type)) balance->Number = Counts::Subtract(balance->Number, number);
}

// Not a plain read: asking about an unknown type adds a balance of 0 to the saved map.
DateTime PlayerMoneyInventory::GetOrCreateRegenTime(int type) {
  return GetOrCreate(type, TimeManager::Time()).RegenTime;
}

// try_emplace leaves an existing entry untouched, so regenTime matters only for a new one.
PlayerMoney& PlayerMoneyInventory::GetOrCreate(int type, DateTime regenTime) {
  return Money.try_emplace(type, PlayerMoney{.Type = type, .RegenTime = regenTime}).first.value();
}

}  // namespace Com::Orvan::Vode
