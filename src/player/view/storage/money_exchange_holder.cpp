/*
 * Adds up the time a press is held and fires Repeated at each interval, while every change of the
 * held state goes through SetHeld, so HoldChanged fires once per change.
 */
#include "player/view/storage/money_exchange_holder.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "engine/time/clocks.h"
#include "kernel/domain/application.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/tutorial/tutorial_event.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts {

void MoneyExchangeHolder::OnPointerDown(const Touch& touch) {
  Button::OnPointerDown(touch);
  // Reset on press and not on release, since the click that ends a hold still reads the count.
  NumberExchange = 0;
  SetHeld(true);
}

void MoneyExchangeHolder::OnPointerUp(const Touch& touch) {
  Button::OnPointerUp(touch);
  SetHeld(false);
}

void MoneyExchangeHolder::OnDisable() {
  Button::OnDisable();
  SetHeld(false);
}

void MoneyExchangeHolder::Update() {
  // At most one repeat fires per frame: at 0.05 s a frame, the third reaches 0.15 and the surplus
  // 0.02 is dropped.
  if (!_isHeld || (_holdTime += FrameClock::DeltaTime()) < HOLD_INTERVAL) return;
  _holdTime = 0;
  ++NumberExchange;
  Repeated.Invoke();
}

void MoneyExchangeHolder::SetHeld(bool isHeld) {
  if (std::exchange(_isHeld, isHeld) != isHeld) HoldChanged.Invoke(isHeld);
}

}  // namespace Game::Scripts
