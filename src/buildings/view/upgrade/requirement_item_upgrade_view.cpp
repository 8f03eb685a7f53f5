/*
 * Shows one cost of an upgrade and offers to use the item when stock covers it, or to buy or find
 * it when it does not. UpdateUI reads the slot and the stock into _data, and SetupUI and the
 * prices work from that copy, so they are as fresh as the last UpdateUI. Clicks on use and buy
 * only publish requests; the cell changes when a reply or a stock signal comes back. Initialize
 * subscribes to those, and the subscriptions end when the slot is paid or the cell is disabled.
 */
#include "buildings/view/upgrade/requirement_item_upgrade_view.h"

#include <algorithm>

#include "buildings/domain/messages.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/application.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::Buildings {

using PlayerResourceUtils::GetResourceNumber;

void RequirementItemUpgradeView::Bind(Binder& bind) {
  bind(_icon, "item");
  bind(_iconUsed, "used");
  bind(_textName, "name");
  bind(_textNumber, "number");
  bind(_textPrice, "button_buy/label");
  bind(_buttonUse, "button_use");
  bind(_useLook, "button_use");
  bind(_buttonBuy, "button_buy");
  bind(_buttonFind, "button_find");
  bind(_boostUpIcon, "boost_up");
}

void RequirementItemUpgradeView::OnCreate() {
  AddListener(_buttonUse, this, &RequirementItemUpgradeView::OnClickUse);
  AddListener(_buttonBuy, this, &RequirementItemUpgradeView::OnClickBuyItem);
  AddListener(_buttonFind, this, [this] { _callbacks.OnClickFind(); });
}

void RequirementItemUpgradeView::Initialize(RequirementItemUpgradeData data, Callbacks callbacks) {
  _data = data;
  _callbacks = std::move(callbacks);
  // Cells come from a pool, so flags left by the cost shown before must not carry over.
  _isBuyItem = _isHasTutorial = false;
  _subscriptions.On<Item::ItemBuyOutbound>(this, &RequirementItemUpgradeView::OnItemBuyOutbound);
  _subscriptions.On(Signals::DataItemUpdated, this, &RequirementItemUpgradeView::OnItemUpdated);
  _icon->SetSprite(SpriteUtils::GetResourceSprite(_data.RequireItem));
  _textName->SetText(LocalizationUtils::GetResourceName(_data.RequireItem));
  // Zero makes the button read "Use" without its icon.
  _useLook->SetState(0);
  UpdateUI();
  // The key holds the resource id, so a tutorial can point at the find button of one particular
  // resource.
  TutorialManager::DefineButton(
      TutorialKey::WithId(TutorialKey::BUTTON_FIND_UPGRADE_RESOURCE, _data.RequireItem.resourceId),
      _buttonFind->GetRect());
}

void RequirementItemUpgradeView::OnDisable() {
  _subscriptions.Clear();
  if (!HearthJournalApplication::IsQuitting()) VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
}

void RequirementItemUpgradeView::UpdateUI() {
  _data.isUsed =
      Vode::Building::PlayerBuildingExtension::GetBuilding(_data.BuildingPosition)->IsCostSlotPaid(_data.Index);
  _data.playerResourceNumber = GetResourceNumber(_data.RequireItem);
  // A paid slot has nothing left to buy or count, so the cell stops listening until Initialize
  // runs again.
  if (_data.isUsed) _subscriptions.Clear();
  SetupUI();
}

int64_t RequirementItemUpgradeView::Missing() const {
  // With 10 required and 4 in stock this gives 6; with 12 in stock it gives 0, not -2. A paid slot
  // lacks nothing, whatever the stock.
  return _data.isUsed ? 0 : std::max<int64_t>(_data.RequireItem.resourceNumber - _data.playerResourceNumber, 0);
}

Resource RequirementItemUpgradeView::OriginCost() const {
  const auto* row = VodeLoader::GetCsv<Csv::ItemBuyCostData>().data.Find(_data.RequireItem.resourceId);
  // The table prices a single unit: at 3 gems each, 6 missing units cost 18. An item without a row
  // costs 0, which keeps the buy button hidden.
  return row ? row->reward.WithNumber(row->reward.resourceNumber * Missing()) : Resource::Money(MoneyType::GEM, 0);
}

int64_t RequirementItemUpgradeView::GetTotalPrice() const {
  return BoostUpUtils::GetCost(OriginCost(), SpendSource::ItemBuy).resourceNumber;
}

void RequirementItemUpgradeView::SetupUI() {
  const int64_t price = GetTotalPrice();
  _iconUsed->SetActive(_data.isUsed);
  // A paid slot shows none of the three buttons, because Missing() is then 0. A lacking item that
  // has no price offers only the find button.
  _buttonUse->SetActive(!_data.isUsed && !IsLackResource());
  _buttonBuy->SetActive(IsLackResource() && price > 0);
  _buttonFind->SetActive(IsLackResource());
  _textNumber->SetText(_data.isUsed ? ""
                                    : TextUtils::GetTextQuantityOverRequire(_data.playerResourceNumber,
                                                                            _data.RequireItem.resourceNumber));
  _textPrice->SetText(TextUtils::GetTextRequire(GetResourceNumber(ResourceType::MONEY, MoneyType::GEM), price));
  _boostUpIcon->SetupUI(GetOriginTotalPrice(), price);
}

void RequirementItemUpgradeView::ShowTutorialLackResource() {
  _isHasTutorial = true;
  VodeMessenger::Publish(Signals::ShowHandAfterTutorial, _buttonFind->GetRect());
}

void RequirementItemUpgradeView::OnClickUse() {
  VodeMessenger::PublishInbound(
      Vode::Building::BuildingAddResourceInbound{.Position = _data.BuildingPosition, .CostSlot = _data.Index});
}

void RequirementItemUpgradeView::OnClickBuyItem() {
  VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  // The cell may be gone when the player answers, so both callbacks test this reference before
  // they use it.
  const Ref<RequirementItemUpgradeView> self = this;
  const auto onYes = [self] {
    if (self) self->BuyMissing();
  };
  const auto onNo = [self] {
    // Buying hid the hand; a refusal brings it back only if the tutorial had shown it here and the
    // item is still lacking.
    if (self && self->_isHasTutorial && self->IsLackResource()) self->ShowTutorialLackResource();
  };
  UiExtension::OpenModalConfirmGem(GetTotalPrice(), GetOriginTotalPrice(), ConfirmSpendGem::BuyItem, onYes, onNo, false)
      .Forget();
}

void RequirementItemUpgradeView::BuyMissing() {
  // Set before the request goes out, so that OnItemUpdated leaves the stock change of this
  // purchase to OnItemBuyOutbound.
  _isBuyItem = true;
  VodeMessenger::PublishInbound(Item::ItemBuyInbound{.BuyResources = {_data.RequireItem.WithNumber(Missing())}});
}

void RequirementItemUpgradeView::OnItemBuyOutbound(const Item::ItemBuyOutbound& result) {
  // Cleared on failure too, or later stock changes would go on being ignored.
  _isBuyItem = false;
  if (!result.IsSuccess() || std::ranges::find(result.Rewards, _data.RequireItem) == result.Rewards.end()) return;
  _isHasTutorial = false;
  VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  UpdateUI();
  _callbacks.OnTutorialLack();
  // The bought items go straight into the slot, without a second click.
  OnClickUse();
}

void RequirementItemUpgradeView::OnItemUpdated(const Resource& item) {
  if (item != _data.RequireItem || _isBuyItem) return;
  UpdateUI();
  _callbacks.OnUpdatePrice();
}

}  // namespace Game::Scripts::Buildings
