
/*
 * Runs both kinds of dynamite from payment to blast. The one on the map sends its own request and
 * hears the answer in the same call, while the one from the shop stays subscribed and reacts to a
 * purchase or an advert. In both, the domain has already worked out the blast when the answer
 * arrives; the view holds that result through the countdown and only then announces it through
 * Explode and leaves the map.
 */
#include "buildings/view/spend_money_view.h"
#include "engine/text/text_renderer.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "obstacles/domain/messages.h"
#include "obstacles/view/dynamite_in_shop.h"
#include "obstacles/view/dynamite_on_map.h"
#include "offers/view/pack_suggestions.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/view/fog.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Obstacles {
namespace {

constexpr Vec2 BesideCountdown{1.2f, -0.4f};

// Null when the table has no such id, so callers check before they read the row.
const Csv::DynamiteData::Entry* FindDynamite(int id) { return VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(id); }

// Announces the blast, so that the screen clears what it reached, lets the dynamite leave the map, then shakes.
template <class Leave>
void Explode(const Shared<Item::DynamiteExplodeResult>& blast, Vec2 position, Leave leave) {
  WorldSpaceUtils::SpawnFx("fx_blast", position);
  VodeMessenger::Publish(Signals::ExploitDynamiteSuccess, {blast, position});
  leave();
  VodeMessenger::Publish(Signals::ShakeByDynamite, false);
}

}  // namespace

void DynamiteOnMap::Bind(Binder& bind) {
  Obstacle::Bind(bind);
  bind(_countdown, "countdown");
}

void DynamiteOnMap::InitData() {
  _isExploding = false;
  _dynamite = FindDynamite(Id);
  // ObstaclePriceData dereferences this pointer unchecked, so a dynamite without a row must not
  // get past this point.
  if (!_dynamite) throw std::runtime_error("it has no DynamiteData row");
  // Such a row is needed only to ask for a level.
  ObstacleData = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(Id);
}

void DynamiteOnMap::OnSelected(bool canReach, const Ref<Character::Character>& character) {
  // Once lit, it ignores taps, so it can't be ordered again while the countdown runs.
  if (!_isExploding) Obstacle::OnSelected(canReach, character);
}

// The starter pack goes first, and the one-time gem pack is tried only when that one can't be
// shown. False means that neither was offered.
bool DynamiteOnMap::TriggerPacks(const Resource&) {
  using namespace Purchase;
  if (PurchaseStarterPackUtils::IsCanTriggerStarterPack(true, false)) return true;
  const auto* pack = PurchaseUtils::FindProduct(IAPConstant::PACK_GEM_ONCE_TIME);
  if (!pack || !Player::DailyReward().IsCanTriggerIAPOneTimePack(pack->vodeProductId)) return false;
  UiExtension::OpenModal(ModalKeys::GemOneTime).Forget();
  return true;
}

int DynamiteOnMap::GetTabShopToRecommend() const { return ShopTabCategory::GEM; }

void DynamiteOnMap::Exploit() {
  const int64_t price = Cost().resourceNumber;
  // The price after any reduction decides: at 0 there is nothing to confirm and the request goes
  // out at once. Otherwise the player confirms first, with the original price passed along beside
  // the reduced one.
  if (price == 0) return CallLogicExploit();
  UiExtension::OpenModalConfirmGem(price, OriginCost().resourceNumber, ConfirmSpendGem::BuyDynamite,
                                   WhileOnMap([this] { CallLogicExploit(); }), WhileOnMap([this] { CancelExploit(); }))
      .Forget();
}

void DynamiteOnMap::CallLogicExploit() {
  SubscriptionBag answer;
  answer.On<Item::DynamiteMapBuyOutbound>(this, &DynamiteOnMap::OnDynamiteMapBuyOutbound);
  VodeMessenger::PublishInbound(Item::DynamiteMapBuyInbound{.ObstaclePosition = tileMapPos});
}

// The result is taken by value because the coroutine outlives the publishing call: a reference to
// the message could dangle by the time the countdown ends.
Task<> DynamiteOnMap::OnDynamiteMapBuyOutbound(Item::DynamiteMapBuyOutbound result) {
  if (!result.IsSuccess()) co_return;
  // Set before the first suspension, so no tap can slip in between the payment and the countdown.
  _isExploding = true;
  CancelExploit();
  co_await _countdown->Run();
  Explode(result.ExplodeResult, GetNode().Position(), [this] { RemoveInMap(); });
}

void DynamiteInShop::Bind(Binder& bind) {
  PlacedGoods::Bind(bind);
  bind(_countdown, "countdown");
}

void DynamiteInShop::InitSubscriber() {
  _subscriptions.On<Item::DynamiteShopBuyOutbound>([this](const Item::DynamiteShopBuyOutbound& result) {
    if (result.IsSuccess()) OnDynamiteBuyOutbound(result.ExplodeResult, result.IsBuy).Forget();
  });
  _subscriptions.On<Ads::AdsDynamiteViewOutbound>([this](const Ads::AdsDynamiteViewOutbound& result) {
    // The advert has paid, so isBuy is false and no spent money is shown.
    if (result.IsSuccess()) OnDynamiteBuyOutbound(result.ExplodeResult, false).Forget();
  });
}

void DynamiteInShop::UpdateDragPosition(Cell dragCell) {
  MapManager::Instance()->pickItemController->DynamiteHighLightObstacles(Id, dragCell);
}

void DynamiteInShop::StopDragging() {
  VodeMessenger::Publish(Signals::ClearHighLightObstacles, true);
  PlacedGoods::StopDragging();
}

void DynamiteInShop::OnConfirmBuilding() {
  if (const auto* row = FindDynamite(Id)) {
    Buildings::SpendMoneyView::Show(BoostUpUtils::GetCost(row->cost, SpendSource::DynamiteBuyInShop),
                                    GetNode().Position() + BesideCountdown);
  }
}

Task<> DynamiteInShop::OnDynamiteBuyOutbound(Shared<Item::DynamiteExplodeResult> blast, bool isBuy) {
  VodeMessenger::Publish(Signals::ClearHighLightObstacles, true);
  SetDown();
  if (isBuy) OnConfirmBuilding();
  // If the countdown is cancelled, it throws here and nothing below runs: no fog opens and no
  // blast is announced.
  co_await _countdown->Run();

  // Fog starts to open over every cell the blast reached before the blast is announced; the
  // openings are not awaited, so they run alongside it.
  for (const Cell cell : blast->Obstacles.Keys()) Singleton::Of<Manager::MapFogManager>().StartFogOpen(cell).Forget();
  Explode(blast, GetNode().Position(), [this] { RemoveInMap(); });
}

}  // namespace Game::Scripts::Obstacles
