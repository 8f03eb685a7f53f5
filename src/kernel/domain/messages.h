// The notices of payments, rewards and level-ups, and the requests about money, items and save conflicts.
#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"

namespace Com::Orvan::Vode {

struct PlayerLoadResult;
struct ResourceBasket;

// The notices are published after the change, and only when there was no refusal.

struct CostSingleRemoveOutbound : IVodeOutbound {
  std::string ToData() const;

  Resource Cost;
  SpendSource Source{};
};

struct CostRemoveOutbound : IVodeOutbound {
  std::string ToData() const;

  std::vector<Resource> Costs;
  SpendSource Source{};
};

struct RewardSingleAddOutbound : IVodeOutbound {
  std::string ToData() const;

  Resource Reward;
  EarnSource Source{};
};

struct RewardAddOutbound : IVodeOutbound {
  std::string ToData() const;

  std::vector<Resource> Rewards;
  EarnSource Source{};
};

struct PlayerLevelUpOutbound : IVodeOutbound {
  // Those of all the levels passed, merged.
  std::vector<Resource> Rewards;
  int OldLevel = 0;
  int NewLevel = 0;
};

}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::Money {

struct MoneyRegenInbound : IVodeInbound {
  int MoneyType = 0;
};
struct MoneyRegenOutbound : Outbound<MoneyRegenOutbound> {
  int64_t NewAmount = 0;
  int64_t AddedAmount = 0;
  DateTime NewRegenTime = ZeroDateTime;
  // Also set on a refusal.
  int MoneyType = 0;
};

struct EnergyBuyInbound : IVodeInbound {
  int Id = 0;
};
struct EnergyBuyOutbound : Outbound<EnergyBuyOutbound> {
  std::optional<Resource> Reward;
};

}  // namespace Com::Orvan::Vode::Money

namespace Com::Orvan::Vode::Item {

struct ItemBuyInbound : IVodeInbound {
  std::vector<Resource> BuyResources;
};
struct ItemBuyOutbound : Outbound<ItemBuyOutbound> {
  std::vector<Resource> Rewards;
};

struct ItemExchangeInbound : IVodeInbound {
  int ItemType = 0;
  int ItemNumber = 0;
};
struct ItemExchangeOutbound : Outbound<ItemExchangeOutbound> {
  // These two are also set on a refusal.
  int ItemType = 0;
  int ItemNumber = 0;
  std::optional<Resource> Reward;
};

struct ItemPackBuyInbound : IVodeInbound {
  int PackType = 0;
  Cell PlacePosition;
};
struct ItemPackBuyOutbound : Outbound<ItemPackBuyOutbound> {
  Shared<ResourceBasket> Basket;
};

}  // namespace Com::Orvan::Vode::Item

namespace Com::Orvan::Vode::Sync {

struct SnapshotSelectInbound : IVodeInbound {
  Shared<PlayerLoadResult> LoadResult;
  bool IsSelectDevice = false;
};
struct SnapshotSelectOutbound : Outbound<SnapshotSelectOutbound> {};

}  // namespace Com::Orvan::Vode::Sync
