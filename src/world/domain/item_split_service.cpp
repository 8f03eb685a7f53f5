/*
 * Divides rewards between the storage and baskets on the ground, in two separate steps.
 * SplitToItem works out how far the rewards would overfill the storage and sets that much aside,
 * without changing the storage. SplitToBasket takes such an overflow, fills matching baskets
 * nearby, packs the rest into parts by basket kind and lays those on free cells. It changes the
 * loaded island's baskets directly and reports what it changed in a BasketSplit.
 */
#include "world/domain/item_split_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/position_finders.h"
#include "world/domain/state/resource_basket.h"

namespace Com::Orvan::Vode {

namespace {

using Map::MapConstant::BASKET_ITEM_LIMIT;
using Map::MapConstant::BASKET_NEAR_DISTANCE;
using Part = std::vector<Resource>;

// Can be negative, since LayParts may overfill a basket. TakeUpTo needs a room above zero, so its
// callers check that first.
int64_t RoomIn(const Part& part) { return BASKET_ITEM_LIMIT - ResourceUtils::CountItem(part); }

// Takes out of `reward` as much as there is room for.
Resource TakeUpTo(int64_t room, Resource& reward) {
  const Resource taken = reward.WithNumber(std::min(room, reward.resourceNumber));
  reward.resourceNumber -= taken.resourceNumber;
  return taken;
}

// One packing job.
class BasketSplitter {
 public:
  explicit BasketSplitter(Cell position) : _position(position), _island(Map::CurrentIsland::State()) {}

  BasketSplit SplitToBasket(const std::vector<Resource>& rewards) {
    for (Resource reward : rewards) {
      const int kind = VodeLoader::GetCsv<Csv::ItemData>().data.at(reward.resourceId).basketType;
      FillExistedBasket(reward, kind);
      // With a limit of 10 and no open part, a reward of 23 becomes parts of 10, 10 and 3. The
      // last part stays open for the next reward of that kind.
      while (reward.resourceNumber > 0) {
        Part& part = GetOrCreateRewardPart(kind);
        part.push_back(TakeUpTo(RoomIn(part), reward));
      }
    }
    // These open parts hold at least one reward, because a part is created only when something is
    // about to go into it.
    for (const auto& [kind, part] : _processingParts) _completedParts.push_back(part);
    if (!_completedParts.empty()) LayParts();
    return std::move(_result);
  }

 private:
  // The newest baskets are topped up first.
  void FillExistedBasket(Resource& reward, int kind) {
    const auto baskets = _island->Baskets.Values();
    for (auto basket = baskets.rbegin(); basket != baskets.rend() && reward.resourceNumber > 0; ++basket) {
      const int64_t room = RoomIn((*basket)->Rewards);
      if (room > 0 && (*basket)->GetBasketType() == kind && (*basket)->IsInDistance(_position, BASKET_NEAR_DISTANCE)) {
        AddRewardToOldBasket(*basket, TakeUpTo(room, reward));
      }
    }
  }

  void AddRewardToOldBasket(const Shared<ResourceBasket>& basket, const Resource& reward) {
    basket->Rewards.push_back(reward);
    auto topUp = std::ranges::find(_result.OldBaskets, basket, &BasketTopUp::Basket);
    // Growing the vector can invalidate the old iterator, so the one that insert returns is used
    // from here on.
    if (topUp == _result.OldBaskets.end()) topUp = _result.OldBaskets.insert(topUp, {basket});
    topUp->Added.push_back(reward);
  }

  Part& GetOrCreateRewardPart(int kind) {
    Part& part = _processingParts[kind];
    // The full part moves out and leaves an empty one in the same map entry, so the returned
    // reference stays valid and has the whole limit free.
    if (RoomIn(part) <= 0) _completedParts.push_back(std::exchange(part, {}));
    return part;
  }

  // With fewer cells than parts the baskets are overfilled: no reward is ever dropped.
  void LayParts() {
    std::vector<Cell> cells =
        Map::NearestEmptyPosFinder::FindOffFields(_position, static_cast<int>(_completedParts.size()));
    // Without a free cell, everything goes into the nearest basket, whatever its kind, distance or
    // room. If the island has no basket either, one is laid at _position itself.
    if (cells.empty()) {
      if (!_island->Baskets.empty()) return AddPartsToNearestBasket();
      cells.push_back(_position);
    }
    for (const Cell cell : cells) {
      _result.NewBaskets.push_back(MakeShared<ResourceBasket>(cell));
      // The island and the result share the basket, so the rewards added below reach both.
      _island->Baskets.Replace(cell, _result.NewBaskets.back());
    }
    for (size_t index = 0; const Part& part : _completedParts) {
      // Parts are dealt out in turn: with five parts and two cells, the first basket gets parts 0,
      // 2 and 4 and the second gets 1 and 3.
      Part& content = _result.NewBaskets[index++ % cells.size()]->Rewards;
      content.insert(content.end(), part.begin(), part.end());
    }
  }

  void AddPartsToNearestBasket() {
    const auto nearest = std::ranges::min(_island->Baskets.Values(), {}, [this](const Shared<ResourceBasket>& basket) {
      return ManhattanDistance(basket->Position, _position);
    });
    for (const Part& part : _completedParts) {
      for (const Resource& reward : part) AddRewardToOldBasket(nearest, reward);
    }
  }

  Cell _position;
  Shared<Map::PlayerMapObject> _island;
  // By basket kind.
  OrderedMap<int, Part> _processingParts;
  std::vector<Part> _completedParts;
  BasketSplit _result;
};

}  // namespace

ItemSplit ItemSplitService::SplitToItem(const std::vector<Resource>& rewards) const {
  const int64_t need = ItemUtils::GetNumberItem(rewards);
  // With a need of 30, 80 already counted and a limit of 100, over is 10. At zero or below
  // everything fits and is granted unsplit.
  int64_t over = need + Player::Item().GetInventoryCapacity() - Player::Building().GetInventoryLimit();
  if (need <= 0 || over <= 0) return {.RewardItems = rewards};

  ItemSplit split;
  for (Resource reward : rewards) {
    // Slot 0 marks what takes no storage room; such rewards are granted in full.
    const int slot =
        reward.IsItem() ? VodeLoader::GetCsv<Csv::ItemData>().data.GetOrDefault(reward.resourceId).inventorySlot : 0;
    if (slot > 0 && over >= slot && reward.resourceNumber > 0) {
      // The division rounds down. With over at 7 and slot 2, a reward of 5 sends 3 to SplitItems
      // and keeps 2, and over drops to 1, which a later entry of slot 1 can still cover.
      split.SplitItems.push_back(TakeUpTo(over / slot, reward));
      over -= split.SplitItems.back().resourceNumber * slot;
      if (reward.resourceNumber == 0) continue;
    }
    split.RewardItems.push_back(reward);
  }
  return split;
}

BasketSplit ItemSplitService::SplitToBasket(const std::vector<Resource>& rewards, Cell position) {
  return BasketSplitter(position).SplitToBasket(rewards);
}

}  // namespace Com::Orvan::Vode
