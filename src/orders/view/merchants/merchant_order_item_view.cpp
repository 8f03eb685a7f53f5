/*
 * Presents one merchant order as a card and turns its taps into requests to complete, quick
 * complete, delete or change it. The card leaves the order itself alone and waits for the reply;
 * if that succeeded and names its order, Animate sends the old card off and brings in the next
 * through Initialized. OnCreate wires buttons and signals before an order is set, so signal
 * handlers that read the order test for null first. Taps are ignored while the animation plays.
 */
#include "orders/view/merchants/merchant_order_item_view.h"

#include "gamedata/tables/order_tables.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "orders/domain/merchants/messages.h"
#include "orders/domain/quick_delivery.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "ui/modals/game_modal.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "ui/widgets/resource_view.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

using namespace Merchant;

namespace {

constexpr float InfoSeconds = 3;
constexpr float FadeSeconds = 0.25f, SlideDelay = 0.15f, SlideSeconds = 0.45f;
constexpr float SlideDistance = 50, LiftDistance = 15, DeliveredScale = 0.5f;

QuickDelivery::Price ChangePrice(int merchantType) {
  const Resource cost = VodeLoader::GetCsv<Csv::MerchantConfig>().data.GetOrDefault(merchantType).orderChangeCost;
  return {cost.resourceNumber, BoostUpUtils::GetCost(cost, SpendSource::MerchantOrderChange).resourceNumber};
}

void AskForGems(QuickDelivery::Price price, Callback onYes) {
  UiExtension::OpenModalConfirmGem(price.Discounted, price.Full, ConfirmSpendGem::BuyItem, std::move(onYes), {},
                                   /*disableBlurOnClose=*/false, /*disablePlayerInfo=*/true);
}

}  // namespace

void MerchantOrderItemView::Bind(Binder& bind) {
  bind(_rectCard, "card");
  bind(_item, "item");
  bind(_textName, "name");
  bind(_infoPanel, "info");
  bind(_textInfo, "info/text");
  bind(_buttonComplete, "button_complete");
  bind(_buttonQuickComplete, "button_quick_complete");
  bind(_textPrice, "button_quick_complete/amount");
  bind(_boostUpIcon, "button_quick_complete/boost_up");
  bind(_buttonDelete, "button_delete");
  bind(_buttonChange, "button_change");
  bind(_textPriceChange, "button_change/amount");
  bind(_buttonShowInfo, "button_info");
  bind(_buttonFind, "button_find");
}

template <class Request>
Callback MerchantOrderItemView::Publishing() const {
  // The request is filled in now, so a confirmation answered later still names the order that was
  // on the card when it opened.
  return [request = Request{.MerchantType = _merchantType, .OrderId = _playerMerchantOrder->Id}] {
    VodeMessenger::PublishInbound(request);
  };
}

void MerchantOrderItemView::OnCreate() {
  // Publishing is called inside the lambda, at the tap, because no order is set yet here; the
  // first call builds the request and the second sends it.
  OnTap(_buttonComplete, [this] { Publishing<MerchantOrderCompleteInbound>()(); });
  OnTap(_buttonQuickComplete, [this] { OnClickQuickComplete(); });
  OnTap(_buttonDelete, [this] { Publishing<MerchantOrderDeleteInbound>()(); });
  OnTap(_buttonChange, [this] { OnClickChange(); });
  OnTap(_buttonShowInfo, [this] { OnClickShowInfo(); });
  OnTap(_buttonFind, [this] { OnClickFind(); });
  Subscribe();
}

void MerchantOrderItemView::OnTap(const Ref<Button>& button, Callback action) {
  AddListener(button, this, [this, action = std::move(action)] {
    // The card still holds the old order while it leaves, so a tap then would ask again for
    // something already settled.
    if (!_animationSequence.IsPlaying()) action();
  });
}

void MerchantOrderItemView::OnOrderFinished(const auto& result, int orderId, bool isDelivered) {
  // Replies reach cards showing other orders too, hence the id test; a failed one leaves the card
  // as it is.
  if (result.IsSuccess() && _playerMerchantOrder && orderId == _playerMerchantOrder->Id)
    Animate(result.NewlyDisplayOrder, isDelivered);
}

void MerchantOrderItemView::Subscribe() {
  const auto onDelivered = [this](const auto& result) { OnOrderFinished(result, result.OrderIdComplete, true); };
  _subscriptions.On<MerchantOrderCompleteOutbound>(onDelivered);
  _subscriptions.On<MerchantOrderQuickCompleteOutbound>(onDelivered);
  _subscriptions.On<MerchantOrderDeleteOutbound>(
      [this](const auto& result) { OnOrderFinished(result, result.OrderIdDelete, false); });
  _subscriptions.On<MerchantOrderChangeOutbound>(
      [this](const auto& result) { OnOrderFinished(result, result.OrderIdChange, false); });
  _subscriptions.On(Signals::CloseMerchantInfo, this, &MerchantOrderItemView::CloseInfo);
  _subscriptions.On(Signals::DataMoneyUpdated, this, &MerchantOrderItemView::UpdateGem);
}

void MerchantOrderItemView::Initialized(Shared<PlayerMerchantOrder> order, int merchantType) {
  _playerMerchantOrder = std::move(order);
  _merchantType = merchantType;
  // An empty slot hides its card, and SetupUI, which reads the order, is skipped.
  _rectCard->SetActive(static_cast<bool>(_playerMerchantOrder));
  CloseInfo();
  if (_playerMerchantOrder) SetupUI();
}

void MerchantOrderItemView::SetupUI() {
  const Resource asked = _playerMerchantOrder->GetCost();
  const int64_t owned = PlayerResourceUtils::GetResourceNumber(asked);
  _item->Set(asked, TextUtils::GetTextQuantityOverRequire(owned, asked.resourceNumber));
  _textName->SetText(LocalizationUtils::GetItemName(asked.resourceId));
  _textInfo->SetText(LocalizationUtils::GetItemInfo(asked.resourceId));

  const bool isMissing = owned < asked.resourceNumber;
  _buttonComplete->SetActive(!isMissing);
  // With 3 held of 5, quick completion is offered if the item can be bought, and neither button
  // shows if it can't; with 5 held, the plain one shows alone.
  _buttonQuickComplete->SetActive(isMissing && ResourceUtils::IsCanBuy({asked}));
  _buttonDelete->SetActive(_merchantType == MerchantType::MERCHANT_SHIP);
  _buttonChange->SetActive(_merchantType == MerchantType::MERCHANT_BUTLER);
  UpdateGem();
}

void MerchantOrderItemView::UpdateGem() {
  // Money signals can reach an empty slot as well.
  if (!_playerMerchantOrder) return;
  const int64_t gems = PlayerResourceUtils::GetResourceNumber(ResourceType::MONEY, MoneyType::GEM);
  const auto price = QuickDelivery::GetPrice({_playerMerchantOrder->GetCost()});
  _boostUpIcon->SetupUI(price.Full, price.Discounted);
  _textPrice->SetText(TextUtils::GetTextRequire(gems, price.Discounted));
  _textPriceChange->SetText(TextUtils::GetTextRequire(gems, ChangePrice(_merchantType).Discounted));
}

void MerchantOrderItemView::OnClickQuickComplete() {
  AskForGems(QuickDelivery::GetPrice({_playerMerchantOrder->GetCost()}),
             Publishing<MerchantOrderQuickCompleteInbound>());
}

void MerchantOrderItemView::OnClickChange() {
  AskForGems(ChangePrice(_merchantType), Publishing<MerchantOrderChangeInbound>());
}

void MerchantOrderItemView::OnClickShowInfo() {
  // Read before the signal, which this card receives too and answers by hiding its panel. Read
  // afterwards, it would be false, and a second tap would reopen the panel instead of closing it.
  const bool wasShown = _infoPanel->IsActiveSelf();
  VodeMessenger::Publish(Signals::CloseMerchantInfo, true);
  if (wasShown) return;
  _infoPanel->SetActive(true);
  After(InfoSeconds, [this] { CloseInfo(); });
}

void MerchantOrderItemView::CloseInfo() {
  // Drops the pending timer, so that one from an earlier opening can't cut short a panel opened
  // since.
  CancelDelayedCalls();
  _infoPanel->SetActive(false);
}

void MerchantOrderItemView::OnClickFind() {
  GetNode().GetInParents<GameModal>()->CloseThen(
      [cost = _playerMerchantOrder->GetCost()] { FindUtils::FindTargetByResource(cost); });
}

void MerchantOrderItemView::Animate(Shared<PlayerMerchantOrder> next, bool isDelivered) {
  Node& card = _rectCard->GetNode();
  // A delivered card shrinks to half size and others rise by 15, both while fading out; then comes
  // the swap, and the new card slides in after a pause of 0.15 seconds.
  _animationSequence = Tween::Sequence(*this)
                           .Then(isDelivered ? Tween::Scale(card, DeliveredScale, FadeSeconds)
                                             : Tween::MoveBy(card, {0, LiftDistance}, FadeSeconds))
                           .Join(Tween::Fade(*_rectCard, 0, FadeSeconds))
                           .Call([this, next] {
                             // The swap happens at zero alpha, so it isn't seen. Scale and offset
                             // are set here because the old card left them changed and the slide
                             // moves by 50 from -50, ending at 0.
                             _rectCard->GetNode().SetLocalScale(1);
                             _rectCard->SetOffset({-SlideDistance, 0});
                             Initialized(next, _merchantType);
                           })
                           .Then(Tween::MoveBy(card, {SlideDistance, 0}, SlideSeconds).After(SlideDelay))
                           .Join(Tween::Fade(*_rectCard, 1, FadeSeconds));
}

}  // namespace Game::Scripts::UI
