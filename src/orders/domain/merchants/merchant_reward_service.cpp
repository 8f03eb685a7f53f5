/*
 * Draws a visit's milestone rewards and pays those reached. CreateReward stores them on the
 * PlayerMerchant when a visit opens, and TryClaimMilestoneReward later compares them with the
 * number of completed orders. While it pays, the merchant's type is held in _paying, which makes
 * MerchantService::Refresh leave that merchant alone.
 */
#include "orders/domain/merchants/merchant_reward_service.h"

#include "foundation/bucket_rate.h"
#include "foundation/signals.h"
#include "gamedata/tables/order_tables.h"
#include "kernel/domain/resources/reward_service.h"

namespace Com::Orvan::Vode::Merchant {

void MerchantRewardService::CreateReward(PlayerMerchant& merchant) {
  const auto* milestones = VodeLoader::GetCsv<Csv::MerchantRewardMilestoneData>().data.Find(merchant.MerchantType);
  if (!milestones) return;
  // Without a pool the milestones still get their fixed rewards, but no drawn ones.
  const auto* pool = VodeLoader::GetCsv<Csv::MerchantRewardData>().data.Find(merchant.MerchantType);

  merchant.Milestones.clear();
  // Shared by all milestones of the visit. Fixed rewards are listed too, so later draws take them
  // into account.
  std::vector<int> given;
  for (const auto& [milestone, row] : milestones->data) {
    const auto reward = MakeShared<PlayerMerchantReward>(PlayerMerchantReward{.Id = milestone});
    const auto give = [&](const Resource& resource) {
      reward->Rewards.emplace_back(resource);
      given.push_back(resource.resourceId);
    };
    std::ranges::for_each(row.rewards, give);
    for (const int tier : pool ? row.rewardTier : std::vector<int>{}) {
      // A tier with nothing to draw adds no reward.
      if (const auto drawn = Adapter::Bucket::BucketRate(pool->GetEntries(tier, given)).RandomBucket()) {
        // The upper bound is exclusive, hence the + 1: 2 to 4 becomes Range(2, 5).
        give(Resource::Item(drawn->itemType, Random::Range(drawn->numberMin, drawn->numberMax + 1)));
      }
    }
    merchant.Milestones.Replace(milestone, reward);
  }
}

void MerchantRewardService::TryClaimMilestoneReward(PlayerMerchant& merchant) {
  // All are marked before the first is paid, since a payment re-enters.
  auto due = merchant.Milestones.Values();
  // With 5 orders completed, milestone 3 is due and milestone 6 is dropped, as is one claimed
  // before.
  std::erase_if(due, [completed = merchant.CountCompletedOrders()](const auto& milestone) {
    return milestone->Id > completed || milestone->IsMilestoneClaim();
  });
  for (const auto& milestone : due) milestone->Claim();

  // Marked by type, so a refresh set off by a payment skips this merchant but can still handle the
  // other one.
  _paying.insert(merchant.MerchantType);
  std::vector<Resource> paid;
  for (const auto& milestone : due) {
    const auto rewards = milestone->GetRewards();
    Singleton::Of<RewardService>().AddWithoutValidate(rewards, EarnSource::MerchantMilestoneClaim, milestone->Id);
    paid.insert(paid.end(), rewards.begin(), rewards.end());
  }
  VodeMessenger::Publish(Signals::TryClaimMerchantReward, paid);
  _paying.erase(merchant.MerchantType);
}

}  // namespace Com::Orvan::Vode::Merchant
