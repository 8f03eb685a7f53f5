#include "orders/view/merchants/merchant_buildings.h"

#include "buildings/view/building_visual.h"
#include "engine/animation/rig_renderer.h"
#include "gamedata/tables/order_tables.h"
#include "gamedata/tables/player_tables.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/view/countdown.h"
#include "orders/view/order_marker.h"
#include "player/domain/player.h"
#include "player/domain/player_requirements.h"
#include "player/domain/resources/player_resource_utils.h"
#include "player/domain/state/player_money_inventory.h"
#include "production/domain/speed_up_cost.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace Merchant;

namespace {

constexpr float IconSeconds = 10;
constexpr float VoyageSeconds = 5;
// The ship fades over this share of its voyage, at the far end.
constexpr float FadingShare = 0.3f;
constexpr Vec2 OpenSea{-6, -3};
constexpr char JettyPicture[] = "atlas_building/merchant_jetty";

int ShipCooldown() {
  return VodeLoader::GetCsv<Csv::MerchantConfig>().data.GetOrDefault(MerchantType::MERCHANT_SHIP).cooldownInSeconds;
}

}  // namespace

void MerchantBuilding::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_iconNoti, "order_marker");
}

void MerchantBuilding::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  Building::Initialize(id, cell, isOwned, constructionSource);
  Singleton::Of<MerchantService>().Refresh(_merchantType);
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
  const bool isAvailable = std::ranges::any_of(Record().GetOrders(MerchantOrderState::DISPLAY), [](const auto& order) {
    return PlayerResourceUtils::GetResourceNumber(order->GetCost()) >= order->ItemNumber;
  });
  _iconNoti->Show(Record().GetProgress(), isAvailable);
}

void MerchantBuilding::OpenMerchantModal() {
  if (!PlayerRequirementUtils::IsFeatureUnlocked(_featureType)) return;
  Refresh();
  if (IsMerchantHere()) UiExtension::OpenModal(ModalKeys::Merchant, {_merchantType});
}

BuildingButler::BuildingButler() : MerchantBuilding(MerchantType::MERCHANT_BUTLER, FeatureType::MERCHANT_BUTLER) {}

Task<> BuildingButler::SelectWithTargetItem(int itemId) {
  Refresh();
  if (!IsMerchantHere()) return Building::SelectWithTargetItem(itemId);
  OpenMerchantModal();
  return {};
}

void WorldBuildingMerchantIcon::Bind(Binder& bind) { bind(_textTime, "time"); }

void WorldBuildingMerchantIcon::ShowWorldIcon(DateTime endTime) {
  _endTime = endTime;
  SetActive(true);
  UpdateTextTime();
  After(IconSeconds, [this] { HideWorldIcon(); });
}

void WorldBuildingMerchantIcon::HideWorldIcon() {
  CancelDelayedCalls();
  SetActive(false);
}

void WorldBuildingMerchantIcon::UpdateTextTime() {
  if (IsShowing()) _textTime->SetText(TimeManager::GetTimeForDisplay(CountDownTo(_endTime)));
}

BuildingMerchant::BuildingMerchant() : MerchantBuilding(MerchantType::MERCHANT_SHIP, FeatureType::MERCHANT_SHIP) {}

void BuildingMerchant::Bind(Binder& bind) {
  MerchantBuilding::Bind(bind);
  bind(animShip, "ship");
  bind(_worldMerchantIcon, "return_time");
}

Task<> BuildingMerchant::UpdateAtFixedInterval() {
  if (_worldMerchantIcon) _worldMerchantIcon->UpdateTextTime();
  return MerchantBuilding::UpdateAtFixedInterval();
}

Task<> BuildingMerchant::SelectWithTargetItem(int itemId) {
  if (_merchantState == MerchantState::LOCKED) return Building::SelectWithTargetItem(itemId);
  if (_isSailing) return {};
  if (_merchantState == MerchantState::OPENED) {
    OpenMerchantModal();
  } else if (_worldMerchantIcon->IsShowing()) {
    OfferInvitation();
  } else {
    _worldMerchantIcon->ShowWorldIcon(Record().CompletedTime + Seconds(ShipCooldown()));
  }
  return {};
}

void BuildingMerchant::OfferInvitation() const {
  const DateTime departure = Record().CompletedTime;
  UiExtension::OpenModalConfirmGem(
      SpeedUpCost::GetBoostUpCost(departure, ShipCooldown(), SpendSource::MerchantInvite).resourceNumber,
      SpeedUpCost::GetOriginCost(departure, ShipCooldown()).resourceNumber, ConfirmSpendGem::SpeedUp,
      [] { VodeMessenger::PublishInbound(MerchantInviteInbound{.MerchantType = MerchantType::MERCHANT_SHIP}); }, {},
      /*disableBlurOnClose=*/true, /*disablePlayerInfo=*/false, /*isAskAgain=*/false);
}

void BuildingMerchant::ChangeState(bool isEnter) {
  // The building's own picture, which its icons use, has the ship in it.
  buildingVisual->SetMainSprite(&Sprites::Get(JettyPicture));
  _worldMerchantIcon->HideWorldIcon();
  _voyage.Kill();
  if (isEnter && _merchantState != MerchantState::LOCKED) {
    Sail(_merchantState == MerchantState::OPENED);
  } else {
    Settle();
  }
}

void BuildingMerchant::Sail(bool isArriving) {
  _isSailing = true;
  UpdateNotification();
  animShip->SetActive(true);
  animShip->Play(isArriving ? "run_2" : "run", true);
  const auto placeAt = [this](float distance) {
    animShip->GetNode().SetLocalPosition(OpenSea * distance);
    animShip->SetAlpha(std::clamp((1 - distance) / FadingShare, 0.0f, 1.0f));
  };
  placeAt(isArriving ? 1 : 0);
  _voyage = Tween::Value(*this, isArriving ? 1 : 0, isArriving ? 0 : 1, VoyageSeconds, placeAt)
                .Eased(isArriving ? Ease::OutQuad : Ease::InQuad)
                .OnComplete([this] { Settle(); });
}

void BuildingMerchant::Settle() {
  _isSailing = false;
  animShip->SetActive(_merchantState == MerchantState::OPENED);
  animShip->GetNode().SetLocalPosition({});
  animShip->SetAlpha(1);
  animShip->Play("idle", true);
  UpdateNotification();
  if (_merchantState == MerchantState::CLOSED) SelectWithTargetItem(NoItem).Forget();
}

}  // namespace Game::Scripts::Buildings
