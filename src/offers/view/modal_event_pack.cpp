/*
 * Builds an event pack's page with its remaining purchases and the event's end as countdown.
 */
#include "offers/view/modal_event_pack.h"

#include "engine/ui/pager.h"
#include "events/domain/schedule/event_time_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ModalEventPack::SetupPage(const std::string& packId) {
  const auto& packs = VodeLoader::GetCsv<Csv::IAPEventPack>();
  const auto* pack = packs.data.Find(packId);
  if (!pack) return;
  PackItemView& page = AddPage(packId);
  const auto event = Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(true);
  // The page is already added here, so without an open event it appears with neither limit nor
  // countdown.
  if (!event) return;
  // Purchases count for the whole group: with a buyLimit of 3 and one bought, 2 remain.
  const int bought = Player::Tracking().GetNumberPurchased(packs.GetProductByGroup(pack->group), event->StartTime);
  page.ShowLimit(pack->buyLimit - bought, pack->buyLimit);
  page.ShowCountdown(event->EndTime);
}

}  // namespace Game::Scripts::UI
