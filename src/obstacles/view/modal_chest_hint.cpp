/*
 * Tells the player how many keys a chest still needs and offers two ways to get them. Initialize
 * works out the shortfall and its price once. Buying sends a request whose success closes the
 * window and signals the chest's cell, so that opening can go on; viewing closes it first and then
 * looks for a pack with the item.
 */
#include "obstacles/view/modal_chest_hint.h"

#include "gamedata/tables/item_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "offers/view/pack_suggestions.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::Obstacles {

void ModalChestHint::Bind(Binder& bind) {
  bind(_buttonBuy, "button_buy");
  bind(_buttonView, "button_view");
  bind(_price, "button_buy/price");
  bind(_keys, "keys");
}

void ModalChestHint::Initialize(const Arguments& args) {
  _resource = args.Get<Resource>(0);
  _tileMapPos = args.Get<Cell>(1);
  AddListener(_buttonBuy, this, &ModalChestHint::OnBuy);
  AddListener(_buttonView, this, &ModalChestHint::OnView);
  _subscriptions.On<Item::ItemBuyOutbound>([this](const Item::ItemBuyOutbound& result) {
    if (result.IsSuccess()) OnKeysBought();
  });

  const int64_t owned = PlayerResourceUtils::GetResourceNumber(_resource.resourceType, _resource.resourceId);
  _keys->Set(_resource, TextUtils::GetTextQuantityOverRequire(owned, _resource.resourceNumber));
  // Only the shortfall is bought: with 3 needed and 1 owned, it is 2.
  _lackResource = _resource.WithNumber(_resource.resourceNumber - owned);

  const auto* row = VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.Find(_resource.resourceId);
  _buttonBuy->SetActive(row != nullptr);
  // Without a price row the buy button stays hidden, so OnBuy can't be reached by a tap and the
  // price needs no value.
  if (!row) return;
  // The row's reward serves as the price of one key: at 20 each, 2 missing keys come to 40 before
  // GetCost adjusts the sum.
  const Resource full = row->reward.WithNumber(row->reward.resourceNumber * _lackResource.resourceNumber);
  const Resource price = BoostUpUtils::GetCost(full, SpendSource::ItemBuy);
  _cost = price.resourceNumber;
  _price->Set(price);
}

void ModalChestHint::OnBuy() {
  // With a cost of 40 and 30 gems, 10 are missing: the toast names that number and no request is
  // sent. An exact balance gives 0 and goes through.
  const int64_t missing = _cost - Player::Money().GetMoney(MoneyType::GEM);
  if (missing > 0) return ToastUtils::Show(missing, MoneyType::GEM);
  VodeMessenger::PublishInbound(Item::ItemBuyInbound{.BuyResources = {_lackResource}});
}

void ModalChestHint::OnKeysBought() {
  Close().Forget();
  VodeMessenger::Publish(Signals::ExploitChestWithKey, _tileMapPos);
}

Task<> ModalChestHint::OnView() {
  co_await Close();
  // The player has asked, so a pack that was shown a short while ago counts too.
  // With the hint gone, the pack brings back the main screen as it closes, or it would stay hidden over the island.
  if (!Purchase::PurchaseSuggestUtils::TriggerPackContainItem(_resource, true, false, false)) {
    ToastUtils::ShowLogicCode(LogicCode::NOT_FOUND_AVAILABLE_PACK);
  }
}

}  // namespace Game::Scripts::Obstacles
