// The saved state that renews daily or over time. The rules that change it belong to their features.
#pragma once

#include "events/domain/state/player_daily_task.h"
#include "gamedata/tables/table.h"
#include "kernel/base/base_player_component.h"
#include "minigames/domain/state/player_mini_game.h"
#include "offers/domain/state/iap_limited_offer.h"
#include "orders/domain/state/player_order_board.h"
#include "production/domain/state/player_boost_up.h"
#include "shop/domain/state/ads_allowances.h"

namespace Com::Orvan::Vode {

// When a one-time or selection pack was last bought, or shown in vain.
struct IAPOncePackTriggerTime {
  static constexpr int Bought = 0;
  static constexpr int NotBought = 1;

  void Describe(Fields& field);

  int State = Bought;
  DateTime Time = ZeroDateTime;
};

class PlayerDailyReward : public BasePlayerComponent {
 public:
  static constexpr int NoCheckInDay = -1;

  PlayerDailyReward();
  void Describe(Fields& field);

  std::pair<bool, Csv::LevelRequirement> IsCheckInUnlocked() const;
  bool IsCheckInCanClaim() const;
  // A finished cycle, or row of seven days, stays on show until the next claim is possible.
  int GetCheckInClaimedDay() const;
  int GetCheckInDayToClaim() const;
  int GetCheckInDay(int dayInWeek) const;
  int GetNumberCheckInClaimedDay() const;

  // The key is a one-time pack's product id, or a selection pack's type.
  void BoughtIAPOncePack(const std::string& key);
  void NotBoughtIAPOncePack(const std::string& key);
  bool IsCanTriggerIAPOneTimePack(const std::string& productId) const;
  bool IsCanTriggerIAPSelectionPack(const std::string& productId) const;

  // The allowance of the flash or the resource-lack advert; null for a feature without reward rows.
  Ads::AdsDailyWithRegenTime* GetAdsDaily(int featureType);

  // Null without one.
  Purchase::IAPLimitedOffer* GetLimitedOfferByProduct(const std::string& productId);
  void BoughtIAPLimitedOffer(const std::string& productId);
  // Those that can be bought, as of the last refresh.
  std::vector<Purchase::IAPLimitedOffer> GetOpenedLimitedOffers() const;
  bool IsLimitedOfferGroupSoldOut(int group) const;

  bool IsDynamiteFreeClaim(int type) const;

  DateTime CheckInLastClaimTime;
  // Days claimed in the current cycle, and towards the milestones.
  int CheckInClaimedDay = 0;
  int CheckInNumberClaimedDay = 0;
  Ads::AdsDailyWithRegenTime AdsFlash;
  Ads::AdsDailyWithRegenTime AdsResourceLack;
  Ads::AdsDaily AdsDiningTable;
  Ads::AdsInShop AdsInShop;
  OrderedMap<std::string, IAPOncePackTriggerTime> IAPOncePackTriggerTimes;
  // The last free claim of each dynamite type.
  OrderedMap<int, DateTime> DynamiteClaimTimes;
  Vode::MiniGame::PlayerMiniGame MiniGame;
  BoostUp::PlayerDailyBoostUp PlayerDailyBoostUp;
  OrderBoard::PlayerOrderBoard PlayerOrderBoard;
  DailyTask::PlayerDailyTask PlayerDailyTask;
  // Both by offer group. The purchases are counted over all its openings.
  OrderedMap<int, Purchase::IAPLimitedOffer> IAPLimitedOffers;
  OrderedMap<int, int> IAPLimitedOfferBuyCounts;
};

}  // namespace Com::Orvan::Vode
