// The requests about one order of the order board, and their results, which always echo the order.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::OrderBoard {

template <class Self>
struct OrderOutbound : Outbound<Self> {
  int OrderId = 0;
};

template <class Self>
struct DeliveryOutbound : OrderOutbound<Self> {
  // An OrderBoardOrderLevel, set as soon as the order has been found.
  int OrderLevel = 0;
  // A new order has been dealt into the same slot.
  bool HasNewOrder = false;
  std::vector<Resource> OrderRewards;
  // Empty unless this delivery reached a milestone.
  std::vector<Resource> MilestoneRewards;
};

struct OrderBoardSendInbound : IVodeInbound {
  int OrderId = 0;
};
struct OrderBoardSendOutbound : DeliveryOutbound<OrderBoardSendOutbound> {};

// Delivers, and buys what is missing.
struct OrderBoardQuickSendInbound : IVodeInbound {
  int OrderId = 0;
};
struct OrderBoardQuickSendOutbound : DeliveryOutbound<OrderBoardQuickSendOutbound> {};

struct OrderBoardDeleteInbound : IVodeInbound {
  int OrderId = 0;
};
struct OrderBoardDeleteOutbound : OrderOutbound<OrderBoardDeleteOutbound> {};

// The wait after a deletion is over.
struct OrderBoardDeleteFinishInbound : IVodeInbound {
  int OrderId = 0;
};
struct OrderBoardDeleteFinishOutbound : OrderOutbound<OrderBoardDeleteFinishOutbound> {};

// Ends that wait for gems.
struct OrderBoardSpeedUpInbound : IVodeInbound {
  int OrderId = 0;
};
struct OrderBoardSpeedUpOutbound : OrderOutbound<OrderBoardSpeedUpOutbound> {};

}  // namespace Com::Orvan::Vode::OrderBoard
