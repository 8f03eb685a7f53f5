/*
 * Answers what the player may claim or be offered now, by comparing saved times and counts with
 * the current time and the game tables. Check-in counts are wrapped only when read: the getters
 * return the adjusted value and leave the stored fields alone. Packs and limited offers work in
 * pairs, where the Bought and NotBought methods record an outcome that the later queries judge.
 * The saved rewards, adverts and tasks of other features are only stored here.
 */
#include "kernel/domain/state/player_daily_reward.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode {

namespace {

constexpr int DaysInCycle = Csv::DailyCheckInData::NumberOfDays;
constexpr int DaysInRow = 7;

double SecondsSince(DateTime time) { return TotalSeconds(TimeManager::Time() - time); }

}  // namespace

void IAPOncePackTriggerTime::Describe(Fields& field) {
  field(State, "state", "0");
  field(Time, "time", "1");
}

// A last claim one day back lies before today's midnight, so a new player can check in at once.
PlayerDailyReward::PlayerDailyReward() : CheckInLastClaimTime(TimeManager::Time() - std::chrono::days(1)) {}

void PlayerDailyReward::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field.Required(CheckInLastClaimTime, "last_claim", "1");
  field.Required(CheckInClaimedDay, "claimed_day", "2");
  field(CheckInNumberClaimedDay, "number_claimed", "3");
  field(AdsFlash, "ads_flash", "4");
  field(AdsResourceLack, "ads_resource_lack", "5");
  field(AdsDiningTable, "ads_dining", "6");
  field(IAPOncePackTriggerTimes, "iap_one_time_pack_trigger_time", "7");
  field(AdsInShop, "ads_in_shop", "8");
  field(DynamiteClaimTimes, "reward_regen_time", "9");
  field(MiniGame, "mini_game", "10");
  field(PlayerDailyBoostUp, "daily_boost_up", "11");
  field(IAPLimitedOffers, "iap_limited_offer", "12");
  field(IAPLimitedOfferBuyCounts, "iap_limited_offer_buy_count", "13");
  field(PlayerOrderBoard, "order_board", "14");
  field(PlayerDailyTask, "daily_task", "15");
}

// Without a config row the feature counts as unlocked, and the requirement returned is a default
// one.
std::pair<bool, Csv::LevelRequirement> PlayerDailyReward::IsCheckInUnlocked() const {
  const auto* row = VodeLoader::GetCsv<Csv::FeatureConfig>().GetRequirement(FeatureType::DAILY_CHECK_IN);
  return {PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::DAILY_CHECK_IN),
          row ? row->levelRequirement : Csv::LevelRequirement()};
}

// One claim for each calendar day, not for each 24 hours: a claim at 23:50 allows the next just
// after midnight.
bool PlayerDailyReward::IsCheckInCanClaim() const {
  return CheckInLastClaimTime < TimeManager::GetMidnightTimeOfCurrent();
}

// A stored count equal to DaysInCycle reads as the full cycle for the rest of that day, and as 0
// once the next claim is possible, which makes day 1 the day to claim.
int PlayerDailyReward::GetCheckInClaimedDay() const {
  return IsCheckInCanClaim() && CheckInClaimedDay >= DaysInCycle ? CheckInClaimedDay - DaysInCycle : CheckInClaimedDay;
}

int PlayerDailyReward::GetCheckInDayToClaim() const {
  return IsCheckInCanClaim() ? GetCheckInClaimedDay() + 1 : NoCheckInDay;
}

// Turns a position in the row on show into a day of the cycle. With 7 days claimed and today's
// claim spent, 7 / 7 - 1 = 0 rows are skipped, so position 3 is day 3. After midnight one row is
// skipped and position 3 is day 10.
int PlayerDailyReward::GetCheckInDay(int dayInWeek) const {
  const int claimed = GetCheckInClaimedDay();
  // Nothing claimed yet while today's claim is spent, as when the clock was set back, still shows the first week.
  const bool hasJustFinishedRow = claimed > 0 && claimed % DaysInRow == 0 && !IsCheckInCanClaim();
  return (claimed / DaysInRow - (hasJustFinishedRow ? 1 : 0)) * DaysInRow + dayInWeek;
}

// Wraps like the cycle count, but at the highest milestone day, so the two counts can start again
// on different days. Subtracting, rather than returning 0, carries over any days beyond the
// highest.
int PlayerDailyReward::GetNumberCheckInClaimedDay() const {
  const int highestDay = VodeLoader::GetCsv<Csv::DailyCheckInMilestoneData>().highestDay;
  const bool startsAgain = IsCheckInCanClaim() && CheckInNumberClaimedDay >= highestDay;
  return startsAgain ? CheckInNumberClaimedDay - highestDay : CheckInNumberClaimedDay;
}

// Replaces any earlier outcome for the key, so the wait is measured from this purchase.
void PlayerDailyReward::BoughtIAPOncePack(const std::string& key) {
  IAPOncePackTriggerTimes.Replace(key, {IAPOncePackTriggerTime::Bought, TimeManager::Time()});
}

void PlayerDailyReward::NotBoughtIAPOncePack(const std::string& key) {
  IAPOncePackTriggerTimes.Replace(key, {IAPOncePackTriggerTime::NotBought, TimeManager::Time()});
}

// A pack with no recorded outcome can show as soon as its requirement is met. After that it waits
// for the interval that belongs to the last outcome; with an interval of 3600 it can show again
// from exactly 3600 seconds on. A product missing from the table never shows.
bool PlayerDailyReward::IsCanTriggerIAPOneTimePack(const std::string& productId) const {
  const auto* row = VodeLoader::GetCsv<Csv::IAPOneTimePack>().data.Find(productId);
  if (!row || !PlayerRequirementUtils::IsMet(*row)) return false;
  const IAPOncePackTriggerTime* last = IAPOncePackTriggerTimes.Find(productId);
  if (!last) return true;
  if (last->State == IAPOncePackTriggerTime::Bought) return SecondsSince(last->Time) >= row->intervalBetweenBought;
  return last->State == IAPOncePackTriggerTime::NotBought && SecondsSince(last->Time) >= row->intervalBetweenNotBought;
}

// The record is looked up by the pack's type, so products of one type share it. The interval works
// the other way round from the one-time pack's: after a NotBought record the pack stays available
// until the interval has passed, not from then on. A Bought record rules it out for as long as it
// stands.
bool PlayerDailyReward::IsCanTriggerIAPSelectionPack(const std::string& productId) const {
  const auto& packs = VodeLoader::GetCsv<Csv::IAPSelectionPack>();
  const auto* row = packs.data.Find(packs.GetSelectionPackType(productId));
  if (!row || !PlayerRequirementUtils::IsMet(*row)) return false;
  const IAPOncePackTriggerTime* last = IAPOncePackTriggerTimes.Find(row->type);
  return !last ||
         (last->State == IAPOncePackTriggerTime::NotBought && SecondsSince(last->Time) <= row->intervalInSeconds);
}

// The pointer leads into this component, so changes through it change the saved state.
Ads::AdsDailyWithRegenTime* PlayerDailyReward::GetAdsDaily(int featureType) {
  if (featureType == FeatureType::ADS_FLASH) return &AdsFlash;
  return featureType == FeatureType::ADS_RESOURCE_LACK ? &AdsResourceLack : nullptr;
}

Purchase::IAPLimitedOffer* PlayerDailyReward::GetLimitedOfferByProduct(const std::string& productId) {
  for (const auto& [group, offer] : IAPLimitedOffers) {
    // The loop sees the offers as const, so the match is looked up again by group to get one that
    // can be changed.
    if (offer.ProductId == productId) return IAPLimitedOffers.Find(group);
  }
  return nullptr;
}

// Counts the purchase twice: on the offer, for its own limit, and on the group, whose total
// GetOpenedLimitedOffers also checks. The count goes up before the comparison, so with a buyLimit
// of 2 the second purchase moves the offer to its interval state. A product that no offer holds
// changes nothing.
void PlayerDailyReward::BoughtIAPLimitedOffer(const std::string& productId) {
  Purchase::IAPLimitedOffer* offer = GetLimitedOfferByProduct(productId);
  if (!offer) return;
  ++offer->BuyCount;
  ++IAPLimitedOfferBuyCounts[offer->Group];
  const auto* entry = VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().offerMappings.Find(productId);
  if (entry && offer->BuyCount >= entry->buyLimit) offer->ToIntervalState();
}

// Filters a copy, so the saved offers stay as they are and changes to the result are not saved.
std::vector<Purchase::IAPLimitedOffer> PlayerDailyReward::GetOpenedLimitedOffers() const {
  std::vector<Purchase::IAPLimitedOffer> offers = IAPLimitedOffers.Values();
  std::erase_if(offers, [this](const Purchase::IAPLimitedOffer& offer) {
    const auto* entry = VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().offerMappings.Find(offer.ProductId);
    return offer.State != LimitedOffer::LimitedOfferState::OPENED || !entry || offer.BuyCount >= entry->buyLimit ||
           IsLimitedOfferGroupSoldOut(offer.Group);
  });
  return offers;
}

// A group missing from the table counts as sold out, which hides its offers. A group with no
// recorded purchase does not.
bool PlayerDailyReward::IsLimitedOfferGroupSoldOut(int group) const {
  const auto* row = VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().data.Find(group);
  const int* bought = IAPLimitedOfferBuyCounts.Find(group);
  return !row || (bought && *bought >= row->groupBuyLimit);
}

// A type that was never claimed falls back to ZeroDateTime, which is before any midnight, so its
// first free claim is open.
bool PlayerDailyReward::IsDynamiteFreeClaim(int type) const {
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(type);
  return row && row->isDailyFree &&
         DynamiteClaimTimes.GetOrDefault(type, ZeroDateTime) < TimeManager::GetMidnightTimeOfCurrent();
}

}  // namespace Com::Orvan::Vode
