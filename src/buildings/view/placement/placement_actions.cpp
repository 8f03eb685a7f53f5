
/*
 * Turns a click on confirm or cancel into a request message, or drops the preview with
 * StopDragging. Confirm first requires a valid footprint, then picks one branch by type, owner and
 * source. Item packs and dynamite send their place along with the purchase, but a shop decoration
 * takes two steps: it is bought or claimed first, and the successful answer then sends the
 * construct request.
 */
#include "buildings/view/building.h"
#include "buildings/view/placement/building_cancel_action.h"
#include "buildings/view/placement/building_confirm_action.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "obstacles/domain/messages.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/messages.h"
#include "shop/domain/state/ads_allowances.h"
#include "ui/view.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

namespace {

// Changes nothing but the alpha, so refusing a click is left to OnClick: cancel tests its flag
// there, and confirm asks the drag controller.
void ShowEnabled(const Component& button, bool isEnabled) {
  constexpr float DisabledAlpha = 0.5f;
  button.GetNode().GetOrAdd<Rect>().SetAlpha(isEnabled ? 1 : DisabledAlpha);
}

// Holding exactly the price is enough: 150 against a cost of 150 passes.
bool CanAfford(const Resource& cost) { return Player::Money().GetMoney(cost.resourceId) >= cost.resourceNumber; }

}  // namespace

// Subscribes anew on each enable. OnDisable has to clear the bag, or a button enabled twice would
// handle one answer twice and send two construct requests.
void BuildingConfirmAction::OnEnable() {
  _subscriptions.On<DecorationBuyOutbound>(
      [this](const DecorationBuyOutbound& result) { OnDecorationTaken(result.ResultCode, result.Type, true); });
  _subscriptions.On<DecorationFreeOutbound>(
      [this](const DecorationFreeOutbound& result) { OnDecorationTaken(result.ResultCode, result.Type, false); });
}

void BuildingConfirmAction::EnableAction() { ShowEnabled(*this, IsEnable = true); }

void BuildingConfirmAction::DisableAction() { ShowEnabled(*this, IsEnable = false); }

Cell BuildingConfirmAction::DragCell() const { return building->dragController->DragPos; }

Task<> BuildingConfirmAction::OnClick() {
  if (!building->dragController->IsDragValid()) {
    if (TutorialManager::IsShowing()) TutorialManager::SetupBuildingID(Id(), true);
    return {};
  }

  const ConstructionSource source = building->ConstructionSource;
  // Dynamite is tested before the baskets because IsBasketInShop can hold for it too, and it would
  // then be bought as an item pack.
  if (BuildingUtils::IsDynamiteInShop(Id()) && source == ConstructionSource::DynamiteInShop) {
    BuyDynamite();
  } else if (BuildingUtils::IsBasketInShop(Id())) {
    BuyItemPack();
  } else if (building->IsOwned) {
    // Ownership is tested before the decoration purchase, so that moving a decoration the player
    // has is not taken for buying one.
    VodeMessenger::PublishInbound(
        BuildingCompleteMoveInbound{.OldPosition = building->TileMapPos, .NewPosition = DragCell()});
  } else if (BuildingUtils::IsDecoratorBuilding(Id()) && source == ConstructionSource::DecorationInShop) {
    BuyDecoration();
  } else {
    ConstructBuilding();
  }
  return {};
}

void BuildingConfirmAction::ConstructBuilding() {
  TutorialManager::PublishTutorial(TutorialEvent::OnClickConfirmBuilding, true);
  VodeMessenger::PublishInbound(BuildingConstructInbound{.Type = Id(), .Position = DragCell()});
}

void BuildingConfirmAction::BuyDecoration() {
  const auto* row = VodeLoader::GetCsv<Csv::DecorationShopData>().data.Find(Id());
  if (!row) return;
  // With a free limit of 2 at this level and one already counted, 1 < 2 claims it for nothing;
  // with two counted the price applies.
  if (PlayerBuildingCountExtension::CountDecoration(Id()) < row->GetFreeLimit(Player::Money().Level)) {
    return VodeMessenger::PublishInbound(DecorationFreeInbound{.Type = Id()});
  }
  if (!CanAfford(row->costs.front())) return building->StopDragging();
  VodeMessenger::PublishInbound(DecorationBuyInbound{.Type = Id()});
}

void BuildingConfirmAction::OnDecorationTaken(int code, int type, bool isPaid) {
  if (code != LogicCode::SUCCESS) return ToastUtils::ShowLogicCode(code);
  // The subscription also brings answers about other types, which are not for this building. The
  // construct request below reads the drag cell only now, so the place is where the preview stands
  // when the answer arrives, not where it stood at the click.
  if (type != Id()) return;
  ConstructBuilding();
  if (isPaid) building->OnConfirmBuilding();
}

void BuildingConfirmAction::BuyItemPack() {
  const auto* row = VodeLoader::GetCsv<Csv::ItemPackData>().data.Find(Id());
  if (!row || !CanAfford(row->cost)) return building->StopDragging();
  VodeMessenger::PublishInbound(Item::ItemPackBuyInbound{.PackType = Id(), .PlacePosition = DragCell()});
}

void BuildingConfirmAction::BuyDynamite() {
  const auto* row = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(Id());
  if (!row) return building->StopDragging();
  if (!Player::DailyReward().IsDynamiteFreeClaim(Id())) {
    const Resource cost = BoostUpUtils::GetCost(row->cost, SpendSource::DynamiteBuyInShop);
    // Zero does not mean free here, since a free claim skips this whole block. It means that the
    // dynamite is paid for by watching an advert.
    if (cost.resourceNumber == 0) return WatchAdsForDynamite();
    const bool holdsOne = PlayerResourceUtils::GetResourceNumber(ResourceType::ITEM, Id()) > 0;
    // A player who already holds one needs no money, so a count of 1 passes whatever the price.
    if (!holdsOne && !CanAfford(cost)) return building->StopDragging();
  }
  VodeMessenger::PublishInbound(Item::DynamiteShopBuyInbound{.Type = Id(), .PlacePosition = DragCell()});
}

void BuildingConfirmAction::WatchAdsForDynamite() {
  using Ads::AdsInShopConstant::ADS_DYNAMITE;
  // The video ends much later than the click, so the callbacks hold the building and test it
  // before use. The place is read at that time too.
  const auto onFinishVideo = [preview = building](int) {
    if (!preview) return;
    VodeMessenger::PublishInbound(Ads::AdsDynamiteViewInbound{.Id = ADS_DYNAMITE,
                                                              .PlacementId = AdsRewardPlacement::DYNAMITE_SHOP,
                                                              .PlacePosition = preview->dragController->DragPos});
  };
  const auto onFailed = [preview = building](int code) {
    if (preview) preview->StopDragging();
    ToastUtils::ShowLogicCode(code);
  };
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // The listeners are set before the advert is shown, so that even an immediate failure reaches
  // them.
  adverts.SetAdsListener(onFinishVideo, onFailed);
  adverts.ShowAds(AdsRewardPlacement::DYNAMITE_SHOP, EarnSource::AdsInShop, ADS_DYNAMITE);
}

void BuildingCancelAction::EnableAction() { ShowEnabled(*this, _enabled = true); }

void BuildingCancelAction::DisableAction() { ShowEnabled(*this, _enabled = false); }

void BuildingCancelAction::Show() {
  // The choice is made at the moment of showing; a tutorial that starts or ends later does not
  // change it by itself.
  TutorialManager::IsShowing() ? DisableAction() : EnableAction();
  SetActive(true);
}

Task<> BuildingCancelAction::OnClick() {
  if (!_enabled) return {};
  if (building->IsOwned) {
    // An owned building goes back by message, named by TileMapPos, which the drag controller
    // leaves alone until the building is set down. One not yet owned is a mere preview and is
    // dropped on the spot.
    VodeMessenger::PublishInbound(BuildingCancelMoveInbound{.Position = building->TileMapPos});
  } else {
    building->StopDragging();
  }
  return {};
}

}  // namespace Game::Scripts::Buildings
