// The requests to the two merchants and their results. An order's id is echoed only on success.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Merchant {

struct PlayerMerchantOrder;

template <class Self>
struct MerchantOrderOutbound : Outbound<Self> {
  int MerchantType = 0;
  // The order that has come into view, if one has.
  Shared<PlayerMerchantOrder> NewlyDisplayOrder;
};

struct MerchantOrderCompleteInbound : IVodeInbound {
  int MerchantType = 0;
  int OrderId = 0;
};
struct MerchantOrderCompleteOutbound : MerchantOrderOutbound<MerchantOrderCompleteOutbound> {
  int OrderIdComplete = 0;
};

// Delivers, and buys what is missing.
struct MerchantOrderQuickCompleteInbound : IVodeInbound {
  int MerchantType = 0;
  int OrderId = 0;
};
struct MerchantOrderQuickCompleteOutbound : MerchantOrderOutbound<MerchantOrderQuickCompleteOutbound> {
  int OrderIdComplete = 0;
};

// Swaps an order for another, at a price.
struct MerchantOrderChangeInbound : IVodeInbound {
  int MerchantType = 0;
  int OrderId = 0;
};
struct MerchantOrderChangeOutbound : MerchantOrderOutbound<MerchantOrderChangeOutbound> {
  int OrderIdChange = 0;
};

struct MerchantOrderDeleteInbound : IVodeInbound {
  int MerchantType = 0;
  int OrderId = 0;
};
struct MerchantOrderDeleteOutbound : MerchantOrderOutbound<MerchantOrderDeleteOutbound> {
  int OrderIdDelete = 0;
};

// Calls a merchant back early, for gems.
struct MerchantInviteInbound : IVodeInbound {
  int MerchantType = 0;
};
struct MerchantInviteOutbound : Outbound<MerchantInviteOutbound> {
  int MerchantType = 0;
};

// Sends a merchant away without paying any milestone.
struct MerchantRefreshAllInbound : IVodeInbound {
  int MerchantType = 0;
};
struct MerchantRefreshAllOutbound : Outbound<MerchantRefreshAllOutbound> {};

// A visit has ended because nothing more could be earned in it. It comes before the result of the request that did so.
struct MerchantCompleteOutbound : Outbound<MerchantCompleteOutbound> {
  int MerchantType = 0;
};

}  // namespace Com::Orvan::Vode::Merchant
