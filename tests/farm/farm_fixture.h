// A small farm for the tests of buildings, clearing and production: a few rows of each table, and an island with a
// rock in the only gap of a wall, fog behind it, and a map dynamite.
#pragma once

#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "obstacles/domain/messages.h"
#include "production/domain/animals/messages.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/dining/messages.h"
#include "production/domain/fields/messages.h"
#include "support/game_fixture.h"
#include "world/domain/island_buildings.h"

namespace Hearth::Testing {

using namespace std::chrono_literals;
using namespace Animal;
using namespace Building;
using namespace Craft;
using namespace Item;
using namespace Map;
using namespace Plant;

inline constexpr int Timber = 31001003, Stone = 31001005, Egg = 31001015, Plank = 31002001, Wheat = 31003000,
                     Bread = 31003016;
inline constexpr int Field = 20000010, DiningTable = 21100010, Bench = 21401010, Net = 21602010, TornNet = 21602011;
inline constexpr int SawmillSite = 21202001, Sawmill = 21202010, BigSawmill = 21202020, Crate = 21808010;
inline constexpr int Bush = 30002001, Rock = 30005002, Pebbles = 30005001, Wall = 23000001, Cloud = 32000001;
inline constexpr int ShopDynamite = 34001001, MapDynamite = 34002001;
inline constexpr int PlankRecipe = 201, BreadRecipe = 111;
inline constexpr int Hen = 101100;
inline constexpr int CrateQuest = 100200600;

inline constexpr Cell Gap{5, 0}, BehindTheWall{6, 0}, MapDynamiteCell{-6, -6}, CrateCell{-6, 6}, DesignedBench{-4, 6};

class FarmFixture : public GameFixture {
 protected:
  FarmFixture();

  // Places a building through its request.
  static Shared<PlayerBuildingInMap> Place(int type, Cell position);
  static void Grow(int obstacleType, Cell position);
  static bool IsWalkable(Cell cell) { return CurrentIsland::Graph().IsWalkable(cell); }

  template <class Result, class Request>
  static int CodeOf(const Request& request) {
    return Send<Result>(request).ResultCode;
  }
};

}  // namespace Hearth::Testing
