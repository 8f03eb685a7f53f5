/*
 * Shows the boost-up badge while a boost-up runs, and asks for one when enabled, on a level-up, on
 * a new day and after a countdown ends. The answer starts the clock, whose result decides whether
 * the badge appears.
 */
#include "production/view/boost_up/boost_up_item_view.h"

#include "kernel/base/time/time_manager.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "production/domain/boost_up/messages.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

using namespace Vode::BoostUp;

// The countdown reads zero a moment early, and only a request after the real end closes the discount.
constexpr double ClosingDelay = 2;

}  // namespace

void BoostUpItemView::Bind(Binder& bind) {
  bind(_buttonSelect, "button_boost_up");
  _clock.Bind(bind);
}

void BoostUpItemView::OnCreate() {
  AddListener(_buttonSelect, this, [] { UiExtension::OpenModal(ModalKeys::Booster).Forget(); });
}

void BoostUpItemView::OnEnable() {
  _subscriptions.On<BoostUpActiveOutbound>([this](const BoostUpActiveOutbound& result) {
    // BOOST_UP_ACTIVATING is accepted like a success. If the clock then finds nothing to show, its
    // null result hides the badge.
    if (result.IsSuccess() || result.ResultCode == LogicCode::BOOST_UP_ACTIVATING) SetShowing(_clock.Start());
  });
  _subscriptions.On<PlayerLevelUpOutbound>([this] { ReloadBoostUp(); });
  _subscriptions.On(Signals::NewDay, [this] { ReloadBoostUp(); });
  ReloadBoostUp();
}

void BoostUpItemView::OnDisable() {
  _subscriptions.Clear();
  SetShowing(false);
}

bool BoostUpItemView::IsShowing() const { return _buttonSelect->GetNode().IsActiveSelf(); }

void BoostUpItemView::SetShowing(bool isShowing) {
  // The button's active flag also records whether the ticks are registered, so this check keeps
  // Register and Unregister paired.
  if (isShowing == IsShowing()) return;
  _buttonSelect->SetActive(isShowing);
  isShowing ? TimeUpdateService::Register(*this) : TimeUpdateService::Unregister(*this);
}

void BoostUpItemView::ReloadBoostUp() {
  if (!IsShowing()) VodeMessenger::PublishInbound(BoostUpActiveInbound{});
}

Task<> BoostUpItemView::UpdateAtFixedInterval() {
  if (!IsActiveAndEnabled() || _clock.UpdateTextTime()) return {};
  // Must come before the reload, which sends nothing while the badge is showing.
  SetShowing(false);
  After(ClosingDelay, [this] { ReloadBoostUp(); });
  return {};
}

}  // namespace Game::Scripts::UI
