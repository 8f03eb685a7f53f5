/*
 * Plays the merchant ship's coming and going and answers taps at the jetty. The base class calls
 * ChangeState, which starts a voyage through Sail or goes straight to Settle; Sail ends in Settle
 * too, so that is where the resting look is set. _isSailing spans the voyage and holds back taps
 * and the order marker until it ends. While the ship is away, taps move from the return time to a
 * paid invitation, both counted from the record's CompletedTime.
 */
#include "orders/view/merchants/building_merchant.h"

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

constexpr float VoyageSeconds = 5;

// The ship fades over this share of its voyage, at the far end.
constexpr float FadingShare = 0.3f;

constexpr Vec2 OpenSea{-6, -3};

constexpr char JettyPicture[] = "atlas_building/merchant_jetty";

int ShipCooldown() {
  return VodeLoader::GetCsv<Csv::MerchantConfig>().data.GetOrDefault(MerchantType::MERCHANT_SHIP).cooldownInSeconds;
}

}  // namespace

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
    // The return is the completion time plus the cooldown: completed at 10:00 with 7200 seconds,
    // the icon is given 12:00.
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
  // A voyage still under way must not go on moving the ship against the new state.
  _voyage.Kill();
  // A state found on loading, or a locked dock, has no voyage to show.
  if (isEnter && _merchantState != MerchantState::LOCKED) {
    Sail(_merchantState == MerchantState::OPENED);
  } else {
    Settle();
  }
}

void BuildingMerchant::Sail(bool isArriving) {
  _isSailing = true;
  // Called after the flag is set, since IsMerchantHere is then false and the marker goes away.
  UpdateNotification();
  animShip->SetActive(true);
  animShip->Play(isArriving ? "run_2" : "run", true);
  // Distance 1 is the open sea and 0 the jetty. Alpha stays 1 up to 0.7, is about 0.5 at 0.85 and
  // reaches 0 at 1.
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
  // A closed dock selects itself to bring up the return time. This needs _isSailing cleared above,
  // or the selection would return at once.
  if (_merchantState == MerchantState::CLOSED) SelectWithTargetItem(NoItem).Forget();
}

}  // namespace Game::Scripts::Buildings
