// What the player does with one order of the board: deliver it, or discard it and wait for the next.
#pragma once

#include "orders/domain/board/messages.h"

namespace Com::Orvan::Vode::OrderBoard {

class OrderBoardHandlerService {
 public:
  OrderBoardSendOutbound Send(const OrderBoardSendInbound& request);
  OrderBoardQuickSendOutbound QuickSend(const OrderBoardQuickSendInbound& request);
  OrderBoardDeleteOutbound Delete(const OrderBoardDeleteInbound& request);
  // The order's countdown decides when the wait is over; this does not look at the clock.
  OrderBoardDeleteFinishOutbound DeleteFinish(const OrderBoardDeleteFinishInbound& request);
  OrderBoardSpeedUpOutbound SpeedUp(const OrderBoardSpeedUpInbound& request);
};

class OrderBoardHandler {
 public:
  OrderBoardHandler();
};

}  // namespace Com::Orvan::Vode::OrderBoard
