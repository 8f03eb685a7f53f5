// Rewards that did not fit the storage, lying on one cell of an island.
#pragma once

#include <vector>

#include "engine/tilemap/cell_bounds.h"
#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode {

struct ResourceBasket {
  static constexpr int NoBasketType = -1;

  void Describe(Fields& field);

  // The obstacle type that it is drawn as, which comes from its first item.
  int GetBasketType() const;
  bool IsInDistance(Cell position, int distance) const { return ManhattanDistance(position, Position) <= distance; }

  Cell Position;
  // Several entries may name the same item.
  std::vector<Resource> Rewards;
};

}  // namespace Com::Orvan::Vode
