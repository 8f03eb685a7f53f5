/*
 * Ties the board's building to the day's orders. Refresh lets the service bring the board up to
 * date and then redraws the marker; it runs when the building is set up, on a new day and before
 * the modal opens. Results of order requests and changes in the stock redraw only the marker,
 * which reads its values afresh from the player's state.
 */
#include "orders/view/board/building_order_board.h"

#include "gamedata/building_ids.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/board/order_board_service.h"
#include "orders/domain/board/order_board_utils.h"
#include "orders/view/order_marker.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

using namespace OrderBoard;

void BuildingOrderBoard::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_iconNoti, "order_marker");
}

void BuildingOrderBoard::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  // The base class goes first, so that the building is set up before the marker is drawn.
  Building::Initialize(id, cell, isOwned, constructionSource);
  Refresh();
}

void BuildingOrderBoard::InitSubscriber() {
  _subscriptions.On<OrderBoardSendOutbound>(this, &BuildingOrderBoard::UpdateNotification);
  _subscriptions.On<OrderBoardQuickSendOutbound>(this, &BuildingOrderBoard::UpdateNotification);
  _subscriptions.On<OrderBoardDeleteOutbound>(this, &BuildingOrderBoard::UpdateNotification);
  _subscriptions.On<OrderBoardSpeedUpOutbound>(this, &BuildingOrderBoard::UpdateNotification);
  _subscriptions.On<OrderBoardDeleteFinishOutbound>(this, &BuildingOrderBoard::UpdateNotification);
  // Stock decides whether an order can be sent, so the marker may change without any request to
  // the board.
  _subscriptions.On(Signals::DataItemUpdated, this, &BuildingOrderBoard::UpdateNotification);
  _subscriptions.On(Signals::NewDay, this, &BuildingOrderBoard::Refresh);
  Building::InitSubscriber();
}

Task<> BuildingOrderBoard::SelectWithTargetItem(int itemId) {
  if (BuildingUtils::IsBuildingMaxLevel(Id)) {
    // Comes before the modal opens, because the modal reads the end of the day and the cards once,
    // as it is initialized.
    Refresh();
    UiExtension::OpenModal(ModalKeys::OrderBoard);
  }
  // Reached at every level, also after the modal has been opened.
  return Building::SelectWithTargetItem(itemId);
}

void BuildingOrderBoard::Refresh() {
  // Must precede the marker, which would otherwise show the points and orders of the day before.
  Singleton::Of<OrderBoardService>().Refresh();
  UpdateNotification();
}

void BuildingOrderBoard::UpdateNotification() {
  const int lastPoint = VodeLoader::GetCsv<Csv::OrderBoardMilestoneData>().GetLastPoint();
  const int64_t points = Player::Money().GetMoney(MoneyType::ORDER_BOARD_POINT);
  // Hidden once the last milestone's points are reached, even if orders remain. The check also
  // keeps a last point of 0 from reaching the division below.
  if (points >= lastPoint) return _iconNoti->SetActive(false);
  const bool isAvailable = std::ranges::any_of(Player::DailyReward().PlayerOrderBoard.Orders, [](const auto& entry) {
    return Vode::OrderBoard::OrderBoardUtils::IsCanSendOrder(*entry.second);
  });
  // With 30 points and a last milestone at 120 the marker is filled to 0.25.
  _iconNoti->Show(static_cast<float>(points) / static_cast<float>(lastPoint), isAvailable);
}

}  // namespace Game::Scripts::Buildings
