/*
 * Drives the panel for the selected order through one entry, ShowRequirements, which clears the
 * panel and then fills it by state: DOING lists the costs with a send button, DELETING shows the
 * wait and ticks. The buttons are wired once in OnCreate and read _playerOrder when tapped, so
 * they need no wiring per order but do need an order to have been shown. They publish requests and
 * leave the order itself alone; a successful deletion reply draws the panel again.
 */
#include "orders/view/board/order_board_requirement_layout.h"

#include "kernel/domain/resources/player_resource_utils.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/quick_delivery.h"
#include "orders/view/countdown.h"
#include "production/domain/speed_up_cost.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"

namespace Game::Scripts::UI {

using namespace OrderBoard;

namespace {

std::string PriceText(int64_t gems) {
  return TextUtils::GetTextRequire(PlayerResourceUtils::GetResourceNumber(ResourceType::MONEY, MoneyType::GEM), gems);
}

// The id is copied now and the request is built when the callback runs, so a confirmation keeps to
// the order it was opened for even if the panel has since moved to another.
template <class Request>
Callback Publishing(int orderId) {
  return [orderId] { VodeMessenger::PublishInbound(Request{.OrderId = orderId}); };
}

}  // namespace

void OrderBoardRequirementLayout::Bind(Binder& bind) {
  bind(_open, "open");
  bind(_rectRow1, "row_1");
  bind(_rectRow2, "row_2");
  bind(_buttonSend, "button_send");
  bind(_textSend, "button_send/label");
  bind(_iconPrice, "button_send/price");
  bind(_textPrice, "button_send/price/amount");
  bind(_buttonDelete, "button_delete");
  bind(_iconWaiting, "waiting");
  bind(_textTimer, "waiting/time");
  bind(_buttonSpeedUp, "button_speed_up");
  bind(_textSpeedUp, "button_speed_up/amount");
  bind(_boostUpIcon, "button_speed_up/boost_up");
}

void OrderBoardRequirementLayout::OnCreate() {
  AddListener(_buttonSend, this, &OrderBoardRequirementLayout::OnClickSend);
  AddListener(_buttonDelete, this, &OrderBoardRequirementLayout::OnClickDelete);
  AddListener(_buttonSpeedUp, this, &OrderBoardRequirementLayout::OnClickSpeedUp);
  _subscriptions.On<OrderBoardDeleteOutbound>([this](const OrderBoardDeleteOutbound& result) {
    // Passing the same order in again makes the panel choose its branch from the order's current
    // state.
    if (result.IsSuccess() && _playerOrder && result.OrderId == _playerOrder->Id) ShowRequirements(_playerOrder);
  });
  ClearRequirements();
}

void OrderBoardRequirementLayout::OnDisable() {
  TimeUpdateService::Unregister(*this);
  _subscriptions.Clear();
}

void OrderBoardRequirementLayout::ClearRequirements() {
  TimeUpdateService::Unregister(*this);
  _requirementItems.Clear();
  _open->SetActive(false);
  _iconWaiting->SetActive(false);
}

void OrderBoardRequirementLayout::ShowRequirements(Shared<PlayerOrderBoardOrder> order) {
  // Clearing first ends the tick of an earlier DELETING order; otherwise it would go on updating a
  // hidden timer.
  ClearRequirements();
  _playerOrder = std::move(order);
  if (_playerOrder->State == OrderBoardOrderState::DOING) {
    ShowOpenOrder();
  } else if (_playerOrder->State == OrderBoardOrderState::DELETING) {
    _iconWaiting->SetActive(true);
    TimeUpdateService::Register(*this);
    UpdateAtFixedInterval().Forget();
  }
}

void OrderBoardRequirementLayout::ShowOpenOrder() {
  const std::vector<Resource> costs = _playerOrder->GetCosts();
  const int64_t price = QuickDelivery::GetPrice(costs).Discounted;
  _open->SetActive(true);
  // These two tests split whole prices with no gap: 0 shows the plain send label, 1 or more shows
  // the gem price.
  _textSend->SetActive(price < 1);
  _iconPrice->SetActive(price > 0);
  _textPrice->SetText(PriceText(price));

  // Three stand as one above two.
  const size_t inFirstRow = costs.size() == 3 ? 1 : 2;
  // Up to two costs leave the second row hidden, three split as one and two, and four as two and
  // two.
  _rectRow2->SetActive(costs.size() > inFirstRow);
  for (size_t index = 0; index < costs.size(); ++index) {
    _requirementItems.Add(index < inFirstRow ? *_rectRow1 : *_rectRow2).Initialize(costs[index]);
  }
}

Task<> OrderBoardRequirementLayout::UpdateAtFixedInterval() {
  _textTimer->SetText(TimeManager::GetTimeForDisplay(CountDownTo(_playerOrder->GetEndDeletionTime())));
  _boostUpIcon->SetupUI(GetOriginSpeedUpCost(), GetSpeedUpCost());
  _textSpeedUp->SetText(PriceText(GetSpeedUpCost()));
  return {};
}

int64_t OrderBoardRequirementLayout::GetOriginSpeedUpCost() const {
  return SpeedUpCost::GetOriginCost(_playerOrder->DeletedTime, _playerOrder->GetDeletionInterval()).resourceNumber;
}

int64_t OrderBoardRequirementLayout::GetSpeedUpCost() const {
  return SpeedUpCost::GetBoostUpCost(_playerOrder->DeletedTime, _playerOrder->GetDeletionInterval(),
                                     SpendSource::OrderBoardSpeedUp)
      .resourceNumber;
}

void OrderBoardRequirementLayout::OnClickSend() {
  const auto price = QuickDelivery::GetPrice(_playerOrder->GetCosts());
  // Nothing to pay means a plain send; otherwise the gem price is confirmed first and a different
  // request, the quick send, goes out on yes. The price is worked out again at the tap, not taken
  // from the label.
  if (price.Discounted < 1) return Publishing<OrderBoardSendInbound>(_playerOrder->Id)();
  UiExtension::OpenModalConfirmGem(price.Discounted, price.Full, ConfirmSpendGem::BuyItem,
                                   Publishing<OrderBoardQuickSendInbound>(_playerOrder->Id), {},
                                   /*disableBlurOnClose=*/false, /*disablePlayerInfo=*/true);
}

void OrderBoardRequirementLayout::OnClickDelete() {
  UiExtension::OpenModalYesNo(LocalizationUtils::GetGameUI("Wanna_delete_order"),
                              Publishing<OrderBoardDeleteInbound>(_playerOrder->Id), {},
                              /*disableBlurOnClose=*/false, /*disablePlayerInfo=*/true);
}

void OrderBoardRequirementLayout::OnClickSpeedUp() {
  const Callback speedUp = Publishing<OrderBoardSpeedUpInbound>(_playerOrder->Id);
  // A speed-up that costs nothing goes out at once, with no gem confirmation to answer.
  if (GetSpeedUpCost() == 0) return speedUp();
  UiExtension::OpenModalConfirmGem(GetSpeedUpCost(), GetOriginSpeedUpCost(), ConfirmSpendGem::SpeedUp, speedUp, {},
                                   /*disableBlurOnClose=*/false, /*disablePlayerInfo=*/true);
}

}  // namespace Game::Scripts::UI
