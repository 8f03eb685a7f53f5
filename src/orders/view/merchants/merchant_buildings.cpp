/*
 * Keeps a merchant's building in step with its record, for the butler and the ship alike. Each
 * tick calls Refresh, which lets MerchantService advance the cycle and then compares the record
 * with what is on show; replies to requests come in through FollowRecord instead. Subclasses draw
 * the state in ChangeState and can narrow IsMerchantHere, which gates both the marker and the
 * modal.
 */
#include "orders/view/merchants/merchant_buildings.h"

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

void MerchantBuilding::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_iconNoti, "order_marker");
}

void MerchantBuilding::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  Building::Initialize(id, cell, isOwned, constructionSource);
  Singleton::Of<MerchantService>().Refresh(_merchantType);
  // Taken after the service's refresh and before ChangeState, which draws from it; a stale value
  // could show a visit that has already ended.
  _merchantState = Record().State;
  ChangeState(false);
  TimeUpdateService::Register(*this);
}

void MerchantBuilding::InitSubscriber() {
  _subscriptions.On<MerchantInviteOutbound>(this, &MerchantBuilding::FollowRecord);
  _subscriptions.On<MerchantOrderCompleteOutbound>(this, &MerchantBuilding::FollowRecord);
  _subscriptions.On<MerchantOrderQuickCompleteOutbound>(this, &MerchantBuilding::FollowRecord);
  _subscriptions.On<MerchantOrderDeleteOutbound>(this, &MerchantBuilding::FollowRecord);
  _subscriptions.On<MerchantOrderChangeOutbound>(this, &MerchantBuilding::FollowRecord);
  _subscriptions.On(Signals::DataItemUpdated, this, &MerchantBuilding::UpdateNotification);
  Building::InitSubscriber();
}

void MerchantBuilding::OnDestroy() {
  TimeUpdateService::Unregister(*this);
  Building::OnDestroy();
}

const PlayerMerchant& MerchantBuilding::Record() const { return Player::Money().GetMerchant(_merchantType); }

Task<> MerchantBuilding::UpdateAtFixedInterval() {
  if (!IsDestroyed()) Refresh();
  return {};
}

void MerchantBuilding::Refresh() {
  // Copied before the service runs, because one visit may end and another begin between two looks,
  // leaving the state equal while CreatedTime differs.
  const DateTime visit = Record().CreatedTime;
  Singleton::Of<MerchantService>().Refresh(_merchantType);
  if (Record().State != _merchantState || Record().CreatedTime != visit) FollowRecord();
}

void MerchantBuilding::FollowRecord() {
  if (std::exchange(_merchantState, Record().State) != _merchantState) ChangeState(true);
  UpdateNotification();
}

void MerchantBuilding::UpdateNotification() {
  if (!IsMerchantHere()) return _iconNoti->SetActive(false);
  // One order that can be filled is enough: with 5 asked, holding 5 counts and 4 doesn't; no
  // orders on display gives false.
  const bool isAvailable = std::ranges::any_of(Record().GetOrders(MerchantOrderState::DISPLAY), [](const auto& order) {
    return PlayerResourceUtils::GetResourceNumber(order->GetCost()) >= order->ItemNumber;
  });
  _iconNoti->Show(Record().GetProgress(), isAvailable);
}

void MerchantBuilding::OpenMerchantModal() {
  if (!PlayerRequirementUtils::IsFeatureUnlocked(_featureType)) return;
  Refresh();
  // Checked after Refresh, as that may have just ended the visit.
  if (IsMerchantHere()) UiExtension::OpenModal(ModalKeys::Merchant, {_merchantType});
}

}  // namespace Game::Scripts::Buildings
