/*
 * Fills each page from the player's stored offer and its table rows, and lets the first countdown
 * to finish close the whole modal.
 */
#include "offers/view/modal_limited_pack.h"

#include "engine/ui/pager.h"
#include "events/domain/schedule/event_time_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ModalLimitedPack::SetupPage(const std::string& packId) {
  const auto& table = VodeLoader::GetCsv<Csv::IAPLimitedOfferData>();
  const Purchase::IAPLimitedOffer* offer = Player::DailyReward().GetLimitedOfferByProduct(packId);
  const auto* group = offer ? table.data.Find(offer->Group) : nullptr;
  if (!group) return;
  PackItemView& page = AddPage(packId);
  const auto* entry = table.offerMappings.Find(packId);
  if (!entry) return;
  const int groupBought = Player::DailyReward().IAPLimitedOfferBuyCounts.GetOrDefault(offer->Group);
  // The tighter limit wins: with 4 of 5 bought in the group and 1 of 3 in this opening, min(1, 2)
  // shows 1 left of 3.
  page.ShowLimit(std::min(group->groupBuyLimit - groupBought, entry->buyLimit - offer->BuyCount), entry->buyLimit);
  page.ShowCountdown(offer->CloseTime, [this] { OnEndOffer(); });
}

void ModalLimitedPack::OnEndOffer() {
  // Every page's countdown can call this, so the flag lets just the first one publish and close.
  if (std::exchange(_isEndOffer, true)) return;
  VodeMessenger::Publish(Signals::ReloadPackButton, true);
  CloseAsExpired();
}

}  // namespace Game::Scripts::UI
