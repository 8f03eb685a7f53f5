/*
 * Shows one storage item and sends its exchange requests one unit at a time. A tap flips
 * _isSelecting, from which ShowItemView decides whether the icon is lifted and the exchange button
 * shown. Clicks and the repeats of a hold both end in OnExchange. The sound and the flying reward
 * come separately, from the outbound message that is subscribed to between OnEnable and OnDisable.
 */
#include "player/view/storage/money_exchange_item_view.h"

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

constexpr float SelectedIconLift = 30;
constexpr float HintDelaySeconds = 0.1f;
constexpr float LiftSeconds = 0.3f;
// No quest of the story has it.
constexpr int EXP_EXCHANGE_HINT_QUEST_ID = -1;

void MoneyExchangeItemView::Bind(Binder& bind) {
  bind(_iconAnchor, "icon_anchor");
  bind(_currencyIcon, "icon_anchor/icon");
  bind(_itemNumber, "number");
  bind(itemName, "name");
  bind(exchangeIcon, "exchange_mark");
  bind(textExpReward, "exchange_mark/reward");
  bind(_lock, "lock");
  bind(lockedText, "lock/level");
  bind(_infoPanel, "info");
  bind(textItemInfo, "info/text");
  bind(_exchangeButton, "button_exchange");
  bind(buttonFind, "button_find");
}

void MoneyExchangeItemView::Init() {
  PrefabItemView::Init();
  // The click passes false and the holder's repeats pass true, which lets OnExchange tell the two
  // apart.
  AddListener(_exchangeButton, this, [this] { OnExchange(false); });
  AddListener(buttonFind, this, [this] { OnClickFind(); });
  _exchangeButton->Repeated.Add(*this, [this] { OnExchange(true); });
  _exchangeButton->HoldChanged.Add(*this, [this](bool isHeld) { DisableScroll(isHeld); });
}

void MoneyExchangeItemView::OnEnable() {
  _subscriptions.On<Item::ItemExchangeOutbound>(this, &MoneyExchangeItemView::OnItemExchangeHandler);
}

void MoneyExchangeItemView::OnDisable() {
  _subscriptions.Clear();
  if (!HearthJournalApplication::IsQuitting()) HideHint();
}

void MoneyExchangeItemView::SetupUI() {
  itemName->SetText(LocalizationUtils::GetItemName(data.itemType));
  textItemInfo->SetText(LocalizationUtils::GetItemInfo(data.itemType));
  textExpReward->SetNumber(data.reward);
  lockedText->SetText(LocalizationUtils::GetCommon("Level_x", data.requirement));
  _currencyIcon->SetSprite(SpriteUtils::GetResourceSprite(data.CreateResource()));
  exchangeIcon->SetActive(data.canExchange);
  SetDisable(data.IsEnoughLevel());
  _isSelecting = IsSelected();
}

// Here isActive means that the item is unlocked: true hides the lock and shows the find button.
void MoneyExchangeItemView::SetDisable(bool isActive) {
  _lock->SetActive(!isActive);
  buttonFind->SetActive(isActive);
  PrefabItemView::SetDisable(isActive);
}

void MoneyExchangeItemView::RefreshCellView() {
  // A refresh can end the selection but not start it, so an item that was tapped shut stays shut
  // even if IsSelected() is true.
  _isSelecting = _isSelecting && IsSelected();
  _infoPanel->SetActive(_isSelecting);
  ShowItemView();
}

void MoneyExchangeItemView::ShowItemView() {
  _itemNumber->SetNumber(data.Number());
  _exchangeButton->SetActive(_isSelecting && data.canExchange && data.Number() > 0);
  if (!_isSelecting) HideHint();
  // The running slide is stopped first, or two tweens would move the same anchor.
  _lift.Kill();
  _lift = _iconAnchor->SlideTo({0, _isSelecting ? SelectedIconLift : 0}, LiftSeconds).Eased(Ease::OutBack);
}

void MoneyExchangeItemView::OnSelect() {
  if (!data.IsEnoughLevel()) return ToastUtils::Show(LocalizationUtils::GetCommon("Require_level_x", data.requirement));
  _isSelecting = !_isSelecting;
  // Drops the timer of the previous tap. Tapped open at 0 s, shut at 1 s and open again at 2 s,
  // the panel would otherwise be hidden at 3 s instead of 5 s.
  CancelDelayedCalls();
  After(TIME_HIDE_INFO, [this] { _infoPanel->SetActive(false); });
  PrefabItemView::OnSelect();
}

void MoneyExchangeItemView::OnExchange(bool isHeld) {
  HideHint();
  // A hold that gave three units ends in a click with NumberExchange at 3, which must not give a
  // fourth. A short tap leaves it at 0 and gives one.
  const bool isEndOfHold = !isHeld && _exchangeButton->NumberExchange > 0;
  if (isEndOfHold) return;
  // With nothing left to give, the list scrolls again although the button is still held.
  if (data.Number() < 1) return EnableScroll();
  VodeMessenger::PublishInbound(Item::ItemExchangeInbound{.ItemType = data.itemType, .ItemNumber = 1});
  // The count is read again after the request, so that giving the last unit closes the selection
  // and frees the scroll at once.
  if (data.Number() < 1) {
    EnableScroll();
    _isSelecting = false;
  }
  ShowItemView();
}

void MoneyExchangeItemView::EnableScroll() const {
  if (DisableScroll) DisableScroll(false);
}

bool MoneyExchangeItemView::IsShowExchangeTutorial() {
  const auto quest = Player::Quest().Quests.GetOrDefault(EXP_EXCHANGE_HINT_QUEST_ID);
  // A storage exactly at its limit counts as full, so 50 of 50 already calls for the hint.
  return Player::Item().GetInventoryCapacity() >= Player::Building().GetInventoryLimit() ||
         (quest && quest->State == Vode::Quest::QuestState::DOING);
}

Task<> MoneyExchangeItemView::ShowExchangeEXPTutorial() {
  if (!IsShowExchangeTutorial()) co_return;
  co_await Delay(HintDelaySeconds);
  _isShowSoftTutorial = true;
  VodeMessenger::Publish(Signals::ShowHandAfterTutorial, _exchangeButton->GetRect());
}

void MoneyExchangeItemView::HideHint() {
  // The flag is cleared as it is read, so hiding twice publishes once, and a hand that this view
  // did not show is left alone.
  if (std::exchange(_isShowSoftTutorial, false)) VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
}

void MoneyExchangeItemView::OnItemExchangeHandler(const Item::ItemExchangeOutbound& result) {
  // Each enabled item view hears every exchange, so results for other item types are dropped here.
  if (result.ItemType != data.itemType || !result.Reward) return;
  AudioManager::Current().PlaySfx(Sfx::Click);
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {{*result.Reward}, exchangeIcon->ScreenBounds().Center()});
}

}  // namespace Game::Scripts
