/*
 * Shows a countdown over a building for a limited time. Showing it stores the end time, writes the
 * text and schedules the hiding; later calls to UpdateTextTime refresh the text from the stored
 * time.
 */
#include "orders/view/merchants/world_building_merchant_icon.h"

#include "buildings/view/building_visual.h"
#include "engine/animation/rig_renderer.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/view/countdown.h"
#include "orders/view/order_marker.h"
#include "production/domain/speed_up_cost.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Merchant;

namespace {

constexpr float IconSeconds = 10;

}  // namespace

void WorldBuildingMerchantIcon::Bind(Binder& bind) { bind(_textTime, "time"); }

void WorldBuildingMerchantIcon::ShowWorldIcon(DateTime endTime) {
  _endTime = endTime;
  // Must come before the text update, which does nothing while the icon is hidden.
  SetActive(true);
  UpdateTextTime();
  After(IconSeconds, [this] { HideWorldIcon(); });
}

void WorldBuildingMerchantIcon::HideWorldIcon() {
  // Drops the pending hide, so that after an early hide it can't cut short a later showing.
  CancelDelayedCalls();
  SetActive(false);
}

void WorldBuildingMerchantIcon::UpdateTextTime() {
  if (IsShowing()) _textTime->SetText(TimeManager::GetTimeForDisplay(CountDownTo(_endTime)));
}

}  // namespace Game::Scripts::Buildings
