// The item component: how many of each item the player owns. Its operations refuse nothing.
#pragma once

#include <vector>

#include "kernel/base/base_player_component.h"

namespace Com::Orvan::Vode {

struct PlayerItem {
  void Describe(Fields& field);

  int Type = 0;
  int64_t Number = 0;
};

class PlayerItemInventory : public BasePlayerComponent {
 public:
  void Describe(Fields& field);

  int64_t GetItem(int type) const { return Item.GetOrDefault(type).Number; }
  void AddItem(int type, int64_t number);
  // Both drop an entry that reaches 0. SetItem ignores a negative number.
  void RemoveItem(int type, int64_t number);
  void SetItem(int type, int64_t number);

  // The storage slots in use.
  int64_t GetInventoryCapacity() const;
  std::vector<PlayerItem> GetFood() const;
  // The foods of which there is at least one.
  std::vector<PlayerItem> CloneFoods() const;
  int64_t GetNumberFood() const;

  OrderedMap<int, PlayerItem> Item;
};

}  // namespace Com::Orvan::Vode
