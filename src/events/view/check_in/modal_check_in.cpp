#include "events/view/check_in/modal_check_in.h"

#include "engine/navigation/containers.h"
#include "gamedata/tables/event_tables.h"
#include "player/domain/player.h"
#include "player/domain/state/player_daily_reward.h"
#include "player/domain/time/time_manager.h"
#include "startup/domain/application.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/reward_views.h"

namespace Game::Scripts::UI {
namespace {

constexpr int DaysOnBar = 30;
constexpr float TickGrowSeconds = 0.25f, TickFlySeconds = 0.5f;

float ShareOfBar(int days) { return static_cast<float>(days) / DaysOnBar; }

}  // namespace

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
  _rewardView->Set(reward, fmt::format("x{}", reward.resourceNumber));
  ShowUI();
}

void ItemCheckInDay::ShowUI() {
  _gameObjectGlow->SetActive(_canClaim);
  _gameObjectPanelLock->SetActive(_hasClaimed);
  _iconTick->SetActive(_hasClaimed);
  _rewardView->SetActive(!_hasClaimed);
}

void ItemCheckInDay::OnClickClaim() {
  if (_hasClaimed) return ToastUtils::ShowLogicCode(LogicCode::CHECK_IN_DAILY_ALREADY_CLAIMED);
  if (!_canClaim) return ToastUtils::Show(LocalizationUtils::GetCommon("You_can_get_reward_next_day"));
  _canClaim = false;
  _hasClaimed = true;
  ShowUI();
  const Vec2 origin = GetRect().ScreenBounds().Center();
  VodeMessenger::PublishInbound(DailyCheckIn::CheckInDailyClaimInbound{.OriginTickPosition = Vec3(origin, 0)});
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {{_reward}, origin});
}

void ItemCheckInGift::Bind(Binder& bind) {
  bind(_buttonShowReward);
  bind(_gift);
  bind(_textMilestone, "target");
}

void ItemCheckInGift::OnCreate() { AddListener(_buttonShowReward, this, &ItemCheckInGift::OnClickShowReward); }

void ItemCheckInGift::SetData(int milestone, int claimedDays, std::vector<Resource> rewards) {
  _targetMilestone = milestone;
  _hasClaimed = claimedDays >= milestone;
  _resources = std::move(rewards);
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
  UiExtension::OpenModalReward(rewards, false, true).Forget();
}

void ItemCheckInGift::OnClickShowReward() {
  if (_hasClaimed) return ToastUtils::ShowLogicCode(LogicCode::CHECK_IN_DAILY_ALREADY_CLAIMED);
  VodeMessenger::Publish(Signals::ShowRewardPanel, {GetNode(), _resources, true});
}

void CheckInTimeView::Bind(Binder& bind) { bind(_textCountDownTime, "time"); }

void CheckInTimeView::OnEnable() {
  _midnight = TimeManager::GetMidnightTimeOfCurrent() + std::chrono::days(1);
  ShowTime();
  TimeUpdateService::Register(*this);
}

void CheckInTimeView::OnDisable() {
  if (!HearthJournalApplication::IsQuitting()) TimeUpdateService::Unregister(*this);
}

Task<> CheckInTimeView::UpdateAtFixedInterval() {
  if (IsActiveAndEnabled() && ShowTime() < 1) VodeMessenger::Publish(Signals::CloseModalDailyCheckInOnNewDay, false);
  return {};
}

int64_t CheckInTimeView::ShowTime() {
  const DateTime now = TimeManager::Time();
  const int64_t timeRemain = TimeManager::GetCountDownTime(now, TruncateToInt(TotalSeconds(_midnight - now)));
  _textCountDownTime->SetText(TimeManager::GetTimeForDisplay(timeRemain));
  return timeRemain;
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
  if (!_blockCloseModal && Container().Top() == this) Close().Forget();
}

void ModalCheckIn::SetupDataDay() {
  const PlayerDailyReward& daily = Player::DailyReward();
  int column = 0;
  for (const auto& tile : _itemCheckInDays) {
    const int day = daily.GetCheckInDay(++column);
    if (const auto* row = VodeLoader::GetCsv<Csv::DailyCheckInData>().data.Find(day)) {
      tile->SetData(column, day == daily.GetCheckInDayToClaim(), day <= daily.GetCheckInClaimedDay(), row->reward);
    } else {
      Log::Error("Have no day {} in DailyCheckInData", day);
    }
  }
}

void ModalCheckIn::SetupDataMilestone() {
  const auto rows = VodeLoader::GetCsv<Csv::DailyCheckInMilestoneData>().data.Values();
  const int claimedDays = Player::DailyReward().GetNumberCheckInClaimedDay();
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
  if (IsDestroyed()) co_return;
  UpdateProgressUI();
  for (const auto& gift : _itemCheckInGifts) {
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
  co_await Tween::Sequence(*this)
      .Then(Tween::Scale(tick, 1, TickGrowSeconds))
      .Then(Tween::MoveInWorld(tick, _rtTick->Position(), TickFlySeconds));
  _rtAnimationTick->SetActive(false);
}

}  // namespace Game::Scripts::UI
