// The merchants' cycle of visits and absences, and the orders that they bring. It has no timer: whatever is about to
// look at a merchant refreshes it first.
#pragma once

#include "orders/domain/merchants/messages.h"
#include "orders/domain/state/player_merchant.h"

namespace Com::Orvan::Vode::Merchant {

class MerchantService {
 public:
  // After a result that may have given the player a merchant's building; does nothing for a refusal.
  void RefreshAll(int logicCode);
  void Refresh(int merchantType);

  // Whether the merchant has anything to ask of a player of this level. The two below need that.
  static bool HasItems(int merchantType);
  void OpenMerchant(PlayerMerchant& merchant);
  // Puts a displayed order into that slot, for an item that the visit has not asked for if there is one.
  Shared<PlayerMerchantOrder> CreateOrder(int merchantType, int orderId);
};

class MerchantInviteService {
 public:
  MerchantInviteOutbound InviteMerchant(const MerchantInviteInbound& request);
  MerchantRefreshAllOutbound RefreshAllOrder(const MerchantRefreshAllInbound& request);
};

}  // namespace Com::Orvan::Vode::Merchant
