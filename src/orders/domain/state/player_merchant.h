// The saved state of a merchant: the orders and milestone rewards of the current visit, or the time of the last.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/merchant_types.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Merchant {

// Without a building, visiting, and away.
enum class MerchantState { LOCKED = 0, OPENED = 1, CLOSED = 2 };
// An INITIAL order waits behind the displayed ones and has no item yet.
enum class MerchantOrderState { INITIAL = -1, DISPLAY = 1, DELETED = 2, COMPLETED = 3 };

struct PlayerMerchantOrder {
  void Describe(Fields& field);

  bool IsActive() const { return State == MerchantOrderState::INITIAL || State == MerchantOrderState::DISPLAY; }
  bool IsFinish() const { return State == MerchantOrderState::DELETED || State == MerchantOrderState::COMPLETED; }
  Resource GetCost() const { return Resource::Item(ItemType, ItemNumber); }

  int Id = 0;
  MerchantOrderState State = MerchantOrderState::INITIAL;
  int ItemType = 0;
  int ItemNumber = 0;
};

struct PlayerMerchantReward {
  void Describe(Fields& field);

  bool IsMilestoneClaim() const { return IsClaim > 0; }
  void Claim() { IsClaim = 1; }
  std::vector<Resource> GetRewards() const { return ResourceUtils::ConvertFirestoreResourceToResource(Rewards); }

  // The number of completed orders that earns it.
  int Id = 0;
  std::vector<ResourceInFirestore> Rewards;
  int IsClaim = 0;
};

struct PlayerMerchant {
  explicit PlayerMerchant(int merchantType = 0);
  void Describe(Fields& field);

  void AddOrder(const Shared<PlayerMerchantOrder>& order) { Orders.Replace(order->Id, order); }
  Shared<PlayerMerchantOrder> GetOrder(int id) const { return Orders.GetOrDefault(id); }
  Shared<PlayerMerchantOrder> GetFirstOrderByState(MerchantOrderState state) const;
  std::vector<Shared<PlayerMerchantOrder>> GetOrders(MerchantOrderState state) const;
  std::vector<Shared<PlayerMerchantOrder>> GetActiveOrders() const;
  int CountCompletedOrders() const { return static_cast<int>(GetOrders(MerchantOrderState::COMPLETED).size()); }
  // Of every order of the visit, finished ones included.
  std::vector<int> GetOrderItemTypes() const;

  void Open();
  // Does nothing unless the merchant is visiting.
  void Close();
  void Lock() { State = MerchantState::LOCKED; }
  bool TryUnlock() const { return State == MerchantState::LOCKED; }

  // Both measure the completed orders against the highest milestone that is still within reach, which deleting an
  // order may lower.
  float GetProgress() const;
  bool IsMerchantDone() const;

  OrderedMap<int, Shared<PlayerMerchantOrder>> Orders;
  MerchantState State = MerchantState::LOCKED;
  OrderedMap<int, Shared<PlayerMerchantReward>> Milestones;
  int MerchantType;
  // When the current visit began, and when the last one ended.
  DateTime CreatedTime;
  DateTime CompletedTime;
};

}  // namespace Com::Orvan::Vode::Merchant
