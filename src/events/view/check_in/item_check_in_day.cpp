/*
 * Shows one day of the check-in and turns a tap into a claim. SetData stores the state, ShowUI
 * derives the visible parts from the two flags, and OnClickClaim changes those flags itself before
 * it publishes the claim, without waiting for a result.
 */
#include "events/view/check_in/item_check_in_day.h"

#include "engine/navigation/containers.h"
#include "events/view/check_in/item_check_in_gift.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

void ItemCheckInDay::Bind(Binder& bind) {
  bind(_buttonClaim);
  bind(_rewardView, "reward");
  bind(_textDay, "day");
  bind(_gameObjectGlow, "glow");
  bind(_gameObjectPanelLock, "claimed");
  bind(_iconTick, "tick");
}

void ItemCheckInDay::OnCreate() { AddListener(_buttonClaim, this, &ItemCheckInDay::OnClickClaim); }

void ItemCheckInDay::SetData(int dayInWeek, bool canClaim, bool hasClaimed, const Resource& reward) {
  _canClaim = canClaim;
  _hasClaimed = hasClaimed;
  _reward = reward;
  _textDay->SetText(LocalizationUtils::GetCommon("Day_x", dayInWeek));
  _rewardView->Set(reward, LocalizationUtils::GetCommon("Count_x", reward.resourceNumber));
  ShowUI();
}

// Must follow each change of the flags. The tick and the reward exclude each other, so a claimed
// tile shows the tick in the reward's stead.
void ItemCheckInDay::ShowUI() {
  _gameObjectGlow->SetActive(_canClaim);
  _gameObjectPanelLock->SetActive(_hasClaimed);
  _iconTick->SetActive(_hasClaimed);
  _rewardView->SetActive(!_hasClaimed);
}

void ItemCheckInDay::OnClickClaim() {
  // Tested first, because a claimed tile has _canClaim cleared as well and would otherwise tell
  // the player to come back the next day.
  if (_hasClaimed) return ToastUtils::ShowLogicCode(LogicCode::CHECK_IN_DAILY_ALREADY_CLAIMED);
  if (!_canClaim) return ToastUtils::Show(LocalizationUtils::GetCommon("You_can_get_reward_next_day"));
  // Changed before anything is published, so a second tap ends at the first check.
  _canClaim = false;
  _hasClaimed = true;
  ShowUI();
  const Vec2 origin = _iconTick->GetOrAdd<Rect>().ScreenBounds().Center();
  VodeMessenger::PublishInbound(DailyCheckIn::CheckInDailyClaimInbound{.OriginTickPosition = Vec3(origin, 0)});
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {{_reward}, origin});
}

}  // namespace Game::Scripts::UI
