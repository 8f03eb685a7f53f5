/*
 * Shows energy as amount over cap, with a bar and a countdown, and asks for regeneration when it
 * falls due. Enabling runs Init, which subscribes, reads the interval and draws the first values.
 * After that a fixed-interval update compares the time since the last regeneration with the
 * interval and publishes a request, whose answer raises the shown number. Drawing goes through
 * ShowCapacity, which also refreshes the cap that the update and the countdown test against.
 */
#include "ui/widgets/energy_view.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

float Share(int64_t part, int64_t whole) {
  // A cap of zero or less gives a full bar instead of a division by zero; 5 of 20 gives 0.25.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

}  // namespace

void EnergyView::Bind(Binder& bind) {
  TextResourceShower::Bind(bind);
  bind(_textEnergyCountdown, "countdown");
  bind.Optional(_energySlider, "bar");
}

void EnergyView::Init() {
  TextResourceShower::Init();
  _subscriptions.On<Money::MoneyRegenOutbound>(this, &EnergyView::OnMoneyRegenOutbound);
  _subscriptions.On(Signals::CompletedBuilding, this, &EnergyView::ShowCapacity);
  _subscriptions.On(Signals::ShowDiningTableCap, this, &EnergyView::ShowDiningTableCap);
  // Read each time it is shown: the dining table's counter, made long after the first loading, would count from 0.
  const auto* regen = VodeLoader::GetCsv<Csv::MoneyRegenData>().data.Find(trackResource.resourceId);
  _moneyRegenInterval = regen ? regen->moneyRegenInterval : 0;
  // Cleared before ShowStartValue, so that the first drawing takes the energy branch and fills
  // _maxCap, without which nothing would count as regenerating.
  _isShowDiningTableCap = false;
  TimeUpdateService::Register(*this);
  ShowStartValue();
}

void EnergyView::OnDisable() {
  TextResourceShower::OnDisable();
  TimeUpdateService::Unregister(*this);
}

Task<> EnergyView::UpdateAtFixedInterval() {
  if (!IsActiveAndEnabled()) return {};
  const TimeSpan regenDelta = TimeManager::Time() - Player::Money().GetOrCreateRegenTime(trackResource.resourceId);
  // With an interval of 120 seconds, 130 elapsed and 19 of 20 energy, a request goes out; at 20 of
  // 20 none does.
  if (regenDelta >= std::chrono::seconds(_moneyRegenInterval) && realValue < _maxCap) {
    Money::MoneyRegenInbound request;
    request.MoneyType = trackResource.resourceId;
    VodeMessenger::PublishInbound(request);
  }
  realValue = GetCurrentRealValue();
  UpdateCountDownTime();
  return {};
}

void EnergyView::OnMoneyRegenOutbound(const Money::MoneyRegenOutbound& result) {
  if (!result.IsSuccess() || result.MoneyType != trackResource.resourceId) return;
  // Regenerated energy joins the shown number in one step, with no flying icon to wait for.
  currentShowValue += result.AddedAmount;
  ShowCapacity();
}

void EnergyView::ShowDiningTableCap(bool isShow) {
  _isShowDiningTableCap = isShow;
  ShowCapacity();
}

void EnergyView::ShowCapacity() {
  // This branch leaves _maxCap and the bar as they were, so the countdown below still follows the
  // energy cap.
  if (_isShowDiningTableCap) {
    realValue = GetCurrentRealValue();
    textResource->SetText(TextUtils::GetTextLimitCap(realValue, Player::Building().GetFoodEnergyLimit(), 1));
  } else {
    const int64_t shown = std::max<int64_t>(0, currentShowValue);
    _maxCap = Player::Building().GetEnergyLimit();
    textResource->SetText(fmt::format("{}/{}", shown, _maxCap));
    if (_energySlider) _energySlider->SetFill(Share(shown, _maxCap));
  }
  UpdateCountDownTime();
}

void EnergyView::UpdateCountDownTime() {
  // Judged by the real amount, not the shown one, so icons still in flight don't keep the
  // countdown up.
  const bool isRegenerating = realValue < _maxCap;
  _textEnergyCountdown->SetActive(isRegenerating);
  if (!isRegenerating) return;
  const DateTime start = Player::Money().GetOrCreateRegenTime(trackResource.resourceId);
  _textEnergyCountdown->SetText(FormatCountDown(TimeManager::GetCountDownTime(start, _moneyRegenInterval)));
}

std::string EnergyView::FormatCountDown(int64_t seconds) const { return TimeManager::GetTimeForDisplay(seconds); }

}  // namespace Game::Scripts::UI
