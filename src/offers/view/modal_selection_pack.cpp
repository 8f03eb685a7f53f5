/*
 * Lays out the packs of one selection row and closes when the row's time is up. Initialize finds
 * the row by the type in the first argument, and the later methods rely on it through _dataEntry.
 * The end is reckoned from a stored record, not from this opening.
 */
#include "offers/view/modal_selection_pack.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "ui/view.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts::UI {

void ModalSelectionPack::Bind(Binder& bind) {
  bind(_rectPackItems, "packs");
  bind(_timer, "countdown");
}

void ModalSelectionPack::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  _dataEntry = VodeLoader::GetCsv<Csv::IAPSelectionPack>().data.Find(args.Get<std::string>(0, ""));
  // An unknown type leaves the pointer null: no packs are added, nothing is logged and Sells
  // answers false.
  if (!_dataEntry) return;

  PlayerDailyReward& records = Player::DailyReward();
  // An existing record is kept, so opening again does not restart the time. Without one, `at`
  // below would throw.
  if (!records.IAPOncePackTriggerTimes.contains(_dataEntry->type)) records.NotBoughtIAPOncePack(_dataEntry->type);
  const DateTime timeTrigger = records.IAPOncePackTriggerTimes.at(_dataEntry->type).Time;
  // A record of 12:00 with an interval of 3600 ends at 13:00, however late the modal opens.
  _timer->StartTimer(timeTrigger + Seconds(_dataEntry->intervalInSeconds), [this] { CloseAsExpired(); });
  for (const std::string& packId : _dataEntry->vodeProductIds) {
    Templates::Instantiate<PackItemView>("selection_pack_item_view", *_rectPackItems, {{"id", packId}})
        .Initialize(packId);
  }
}

void ModalSelectionPack::WillPushEnter() {
  OfferModal::WillPushEnter();
  if (_dataEntry && !_dataEntry->vodeProductIds.empty()) LogShowProduct(_dataEntry->vodeProductIds.front());
}

void ModalSelectionPack::WillPopExit(const Arguments& popArgs) {
  OfferModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::ReloadPackButton, true);
}

bool ModalSelectionPack::Sells(const std::string& productId) const {
  return _dataEntry && Csv::Contains(_dataEntry->vodeProductIds, productId);
}

}  // namespace Game::Scripts::UI
