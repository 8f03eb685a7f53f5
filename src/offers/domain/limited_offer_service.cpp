/*
 * Keeps at most one stored offer per group and decides on each trigger whether one more may open.
 * UpdateOffer first lets the clock move the stored offers on, then builds candidates from the
 * table and stores one picked at random. The refresh has to come first, because a stored offer
 * blocks its group until its cool-down is over.
 */
#include "offers/domain/limited_offer_service.h"

#include "engine/core/random.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_requirements.h"
#include "services/domain/segments/segment_service.h"

namespace Com::Orvan::Vode::LimitedOffer {

using Purchase::IAPLimitedOffer;

namespace {

// An offer on sale or cooling down rules its group out; no stored offer, or a closed one, lets the
// other checks decide.
bool CanOpen(const Csv::IAPLimitedOfferData::LimitedOfferGroup& group, const Tracking::TriggerNotice& notice) {
  const IAPLimitedOffer* last = Player::DailyReward().IAPLimitedOffers.Find(group.group);
  return (!last || last->State == LimitedOfferState::CLOSED) &&
         PlayerRequirementUtils::IsQuestDone(group.questRequirement.questId) &&
         !Player::DailyReward().IsLimitedOfferGroupSoldOut(group.group) &&
         Singleton::Of<Tracking::TriggerConditionService>().IsConditionMet(notice, group.conditions);
}

}  // namespace

void LimitedOfferService::RefreshOffer() {
  auto& offers = Player::DailyReward().IAPLimitedOffers;
  for (const int group : offers.Keys()) {
    offers[group].Refresh();
    if (offers[group].State == LimitedOfferState::CLOSED) offers.erase(group);
  }
}

void LimitedOfferService::UpdateOffer(const Tracking::TriggerNotice& notice) {
  RefreshOffer();
  // Runs on each trigger, even when no offer has just closed.
  OnOffersClosed();
  const std::vector<IAPLimitedOffer> candidates = GenerateOffer(notice);
  // Random::Pick needs something to pick from, and a trigger that opens nothing is an ordinary
  // result.
  if (candidates.empty()) return;
  const IAPLimitedOffer offer = Random::Pick(candidates);
  Player::DailyReward().IAPLimitedOffers.Replace(offer.Group, offer);
}

std::vector<IAPLimitedOffer> LimitedOfferService::GenerateOffer(const Tracking::TriggerNotice& notice) const {
  std::vector<IAPLimitedOffer> candidates;
  for (const auto& [id, group] : VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().data) {
    if (!CanOpen(group, notice)) continue;
    // The order of the entries is their priority: when the second and third both fit the player,
    // the second is taken.
    const auto entry = std::ranges::find_if(group.entries, [](const auto& candidate) {
      return Singleton::Of<Tracking::SegmentService>().IsFitSegmentTag(candidate.tags);
    });
    if (entry == group.entries.end()) continue;
    IAPLimitedOffer& offer = candidates.emplace_back();
    offer.Group = id;
    offer.SetData(entry->vodeProductId, group.countDown);
  }
  return candidates;
}

}  // namespace Com::Orvan::Vode::LimitedOffer
