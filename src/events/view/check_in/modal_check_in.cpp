/*
 * Runs the check-in modal and the gifts on its bar. Initialize fills the bar, the tiles and the
 * gifts from the player's daily reward and the tables. When a claim's result arrives, the modal
 * flies a tick to the total, redraws the bar and opens the gift just reached, if there is one.
 * Closing is blocked while the tick flies.
 */
#include "events/view/check_in/modal_check_in.h"

#include "engine/navigation/containers.h"
#include "events/view/check_in/item_check_in_gift.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

constexpr int DaysOnBar = 30;
constexpr float TickGrowSeconds = 0.25f, TickFlySeconds = 0.5f;

// The cast comes first, since whole-number division would give 0 for each count below 30. 12 days
// give 12 / 30 = 0.4.
float ShareOfBar(int days) { return static_cast<float>(days) / DaysOnBar; }

}  // namespace

void ItemCheckInGift::Bind(Binder& bind) {
  bind(_buttonShowReward);
  bind(_gift);
  bind(_textMilestone, "target");
}

void ItemCheckInGift::OnCreate() { AddListener(_buttonShowReward, this, &ItemCheckInGift::OnClickShowReward); }

void ItemCheckInGift::SetData(int milestone, int claimedDays, std::vector<Resource> rewards) {
  _targetMilestone = milestone;
  // Worked out from the count, not stored: a gift for 7 days shows as open from the seventh
  // claimed day on.
  _hasClaimed = claimedDays >= milestone;
  _resources = std::move(rewards);
  // Places the gift at its own point of the bar, day 15 at 0.5; a milestone beyond 30 stays at the
  // end.
  GetRect().EditPlacement().Anchor.x = std::min(ShareOfBar(milestone), 1.f);
  SetupUI();
}

void ItemCheckInGift::SetupUI() {
  _textMilestone->SetNumber(_targetMilestone);
  _gift->Show(_resources.size(), _hasClaimed ? GiftState::Open : GiftState::Closed);
}

void ItemCheckInGift::OnClaimReward(const std::vector<Resource>& rewards) {
  _hasClaimed = true;
  SetupUI();
  // Not awaited, so OnDailyClaim can go on and allow closing again while the rewards are shown.
  UiExtension::OpenModalReward(rewards, false, true).Forget();
}

void ItemCheckInGift::OnClickShowReward() {
  if (_hasClaimed) return ToastUtils::ShowLogicCode(LogicCode::CHECK_IN_DAILY_ALREADY_CLAIMED);
  VodeMessenger::Publish(Signals::ShowRewardPanel, {GetNode(), _resources, true});
}

void ModalCheckIn::Bind(Binder& bind) {
  bind(_imageFill, "progress");
  bind(_textTotalDays, "total_days");
  bind(_rtTick, "total_tick");
  bind(_rtAnimationTick, "flying_tick");
  bind(_itemCheckInDays, "days");
  bind(_itemCheckInGifts, "progress");
}

void ModalCheckIn::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  _subscriptions.On<DailyCheckIn::CheckInDailyClaimOutbound>(this, &ModalCheckIn::OnDailyClaim);
  _subscriptions.On(Signals::CloseModalDailyCheckInOnNewDay, this, &ModalCheckIn::OnClickClose);
  UpdateProgressUI();
  SetupDataDay();
  SetupDataMilestone();
}

void ModalCheckIn::OnClickClose() {
  // The new-day signal ends here too. The countdown repeats it, so a close refused during the
  // animation, or under another modal, is tried again.
  if (!_blockCloseModal && Container().Top() == this) Close().Forget();
}

void ModalCheckIn::SetupDataDay() {
  const PlayerDailyReward& daily = Player::DailyReward();
  int column = 0;
  for (const auto& tile : _itemCheckInDays) {
    // Columns count from 1, hence the increment before the call. The day returned is the key of
    // the table.
    const int day = daily.GetCheckInDay(++column);
    if (const auto* row = VodeLoader::GetCsv<Csv::DailyCheckInData>().data.Find(day)) {
      // If 9 is the last claimed day, the tiles for days 8 and 9 show as claimed.
      tile->SetData(column, day == daily.GetCheckInDayToClaim(), day <= daily.GetCheckInClaimedDay(), row->reward);
    } else {
      Log::Error("Have no day {} in DailyCheckInData", day);
    }
  }
}

void ModalCheckIn::SetupDataMilestone() {
  const auto rows = VodeLoader::GetCsv<Csv::DailyCheckInMilestoneData>().data.Values();
  const int claimedDays = Player::DailyReward().GetNumberCheckInClaimedDay();
  // Rows and gifts are paired by index, and the shorter list ends the loop.
  for (size_t i = 0; i < std::min(rows.size(), _itemCheckInGifts.size()); ++i) {
    _itemCheckInGifts[i]->SetData(rows[i].day, claimedDays, rows[i].rewards);
  }
}

void ModalCheckIn::UpdateProgressUI() {
  const int claimedDays = Player::DailyReward().GetNumberCheckInClaimedDay();
  _imageFill->SetFill(ShareOfBar(claimedDays));
  _textTotalDays->SetText(LocalizationUtils::GetCommon("days", {claimedDays, DaysOnBar}));
}

Task<> ModalCheckIn::OnDailyClaim(DailyCheckIn::CheckInDailyClaimOutbound result) {
  if (!result.IsSuccess()) co_return;
  _blockCloseModal = true;
  ClosesOnBack = false;
  co_await RunAnimationClaim(result.OriginTickPosition);
  // The modal may have been destroyed during the animation, and its widgets must not be used then.
  if (IsDestroyed()) co_return;
  UpdateProgressUI();
  for (const auto& gift : _itemCheckInGifts) {
    // Only an exact match opens a gift: a claim that makes the count 7 opens the gift for 7, not
    // the earlier ones, which are open already.
    if (!result.MilestoneRewards || !gift->IsReachMilestone(result.NumberClaimedDay)) continue;
    gift->OnClaimReward(*result.MilestoneRewards);
    break;
  }
  _blockCloseModal = false;
  ClosesOnBack = true;
}

Task<> ModalCheckIn::RunAnimationClaim(Vec2 origin) {
  Node& tick = *_rtAnimationTick;
  tick.SetActive(true);
  tick.Get<Rect>()->SetScreenPosition(origin);
  tick.SetLocalScale(0);
  // The tick grows for 0.25 seconds at the tile and then flies for 0.5, so the caller redraws the
  // bar after 0.75.
  co_await Tween::Sequence(*this)
      .Then(Tween::Scale(tick, 1, TickGrowSeconds))
      .Then(Tween::MoveInWorld(tick, _rtTick->Position(), TickFlySeconds));
  _rtAnimationTick->SetActive(false);
}

}  // namespace Game::Scripts::UI
