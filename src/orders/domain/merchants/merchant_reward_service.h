// A visit's milestone rewards: drawn when it opens, and paid only when it ends.
#pragma once

#include <set>

#include "orders/domain/state/player_merchant.h"

namespace Com::Orvan::Vode::Merchant {

class MerchantRewardService {
 public:
  // No item is drawn twice in one visit.
  void CreateReward(PlayerMerchant& merchant);
  // Pays what has been reached, and publishes TryClaimMerchantReward with it, even if that is nothing.
  void TryClaimMilestoneReward(PlayerMerchant& merchant);

  bool IsPaying(const PlayerMerchant& merchant) const { return _paying.contains(merchant.MerchantType); }

 private:
  std::set<int> _paying;
};

}  // namespace Com::Orvan::Vode::Merchant
