/*
 * Titles the pages of a multi-pack modal by pack id, and marks the ids in packIds as not bought
 * before the base class does its own exit work.
 */
#include "offers/view/modal_starter_pack.h"

#include "engine/ui/pager.h"
#include "events/domain/schedule/event_time_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

// The id is part of the text key: "abc" looks up "Title_abc".
void ModalStarterPack::SetupPage(const std::string& packId) {
  AddPage(packId).ShowTitle(LocalizationUtils::GetGameUI("Title_" + packId));
}

void ModalStarterPack::WillPopExit(const Arguments& popArgs) {
  for (const std::string& packId : packIds) Player::DailyReward().NotBoughtIAPOncePack(packId);
  ModalMultiPacks::WillPopExit(popArgs);
}

}  // namespace Game::Scripts::UI
