/*
 * Builds the small world that the farm tests share: table rows for buildings, production and
 * obstacles, and a home island with a wall, a rock, fog and a few designed buildings. The
 * constructor gives the tables first and then fills in the island. A test that gives a table again
 * replaces it whole, so it must repeat the rows it still needs.
 */
#include "farm/farm_fixture.h"

#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/production_tables.h"
#include "world/domain/graph_extension.h"

namespace Hearth::Testing {

namespace {

void GiveBuildings() {
  GivenTable<Csv::BuildingData>(R"(type,width,depth,buildingLimit,walkable,isAddToPlayer,levelRequirement
    20000010,2,2,2,true,,
    21100010,1,1,1,,,
    21202001,2,2,1,,,
    21202010,2,2,1,,,
    21202020,2,2,1,,,2
    21401010,1,1,9,true,true,
    21602010,1,1,1,,,
    21602011,1,1,1,,,
    21808010,1,1,1,,,
    34002001,1,1,1,,,)");
  // A row describes how its own type is reached: time, cost and reward belong to the upgrade that
  // ends in this type. Going from 21202001 to 21202010 therefore takes 600 seconds, 5 timber and 2
  // stone, and gives 7 experience.
  GivenTable<Csv::BuildingConstructionData>(R"(type,timeInSeconds,typeAfterUpgrade,cost_1,cost_2,reward_1
    20000010,,,,,
    21100010,,,,,
    21202001,,21202010,,,exp 1
    21202010,600,21202020,item 31001003 5,item 31001005 2,exp 7
    21202020,,,item 31002001 1,,exp 9
    21401010,,,,,
    21602010,,,item 31001003 1,,
    21602011,,21602010,,,)");
  GivenTable<Csv::BuildingResourceData>(R"(type,stack,limit,regenTime,canBroken,canSpeedUp,typeAfterBroken,reward_1
    21602010,3,5,600,true,true,21602011,item 31001005 1)");
  GivenTable<Csv::BuildingActionOnQuest>("questRequirement,type,action_type,posX,posY\n100200600,21808010,3,-6,6");
  GivenTable<Csv::DecorationShopData>("type,cost_1,playerLevel,limit,freeLimit\n21401010,gem 3,1,3,2");
  // An empty first column continues the building above it, so all three slots belong to 21202.
  GivenTable<Csv::CraftingSlotBuyingData>("originType,slotIndex,cost\n21202,0,gem 0\n,1,gem 0\n,2,gem 10");
}

void GiveProduction() {
  GivenTable<Csv::ItemData>(R"(type,inventorySlot,basketType
    31001003,1,33000001
    31001005,1,33000001
    31001015,1,33000001
    31002001,1,33000002
    31003000,1,33000003
    31003016,0,)");
  GivenTable<Csv::ItemBuyCostData>("itemType,reward\n31001003,gem 2\n31001005,gem 1");
  // Bands of remaining seconds: up to 10 are free, up to 300 cost 1 gem, and the last band is
  // open-ended, so a long wait still finds a price.
  GivenTable<Csv::SpeedUpCostData>("startTime,endTime,cost\n0,10,gem 0\n11,300,gem 1\n301,2147483647,gem 4");
  GivenTable<Csv::CraftingItemData>(R"(craftingId,itemType,timeInSeconds,cost_1,reward_1
    111,31003016,60,item 31003000 1,
    201,31002001,600,item 31001003 2,exp 2)");
  // The plain sawmill knows both recipes, the big one just the plank.
  GivenTable<Csv::CraftingBuildingData>("buildingType,craftingIds,bonusSpeed\n21202010,201&111,0\n21202020,201,0.25");
  GivenTable<Csv::PlantData>("itemType,timeInSeconds\n31003000,30");
  GivenTable<Csv::FoodData>("type,reward\n31003016,energy 10");
  GivenTable<Csv::FoodConfig>("foodEnergyLimit\n60");
  GivenTable<Csv::DiningTableData>("buildingType,slotLimit\n21100010,4");
  GivenTable<Csv::AnimalData>("animalType,cooldown,animalFoodType,reward_1\n101,180,31003000,item 31001015 1");
  // At level 1 there is one animal, and the second comes at level 4.
  GivenTable<Csv::AnimalLevelData>("level,animalType,numberAnimal\n1,101,1\n4,101,2");
}

void GiveObstacles() {
  // The rock turns into 30005001, so a cell with a rock needs two clearings, for 8 and then 2
  // energy.
  GivenTable<Csv::ObstacleMaterialData>(R"(type,width,depth,typeAfterExploit,cost,reward_1
    30002001,1,1,,energy 3,item 31001003 2
    30005001,1,1,,energy 2,item 31001005 1
    30005002,1,1,30005001,energy 8,item 31001005 2)");
  GivenTable<Csv::ObstacleNonInteractableData>("type,width,depth\n23000001,1,1");
  GivenTable<Csv::FogData>("type,width,depth\n32000001,1,1");
  GivenTable<Csv::DynamiteData>(
      "type,energy,isInShop,isDailyFree,cost\n34001001,10,true,true,gem 5\n34002001,20,,,gem 2");
}

}  // namespace

FarmFixture::FarmFixture() {
  GiveProduction();
  GiveBuildings();
  GiveObstacles();

  auto& home = _islands.at(HomeIsland);
  // A wall along x = 5 from y = -8 to 7, with the rock at y = 0 as its one opening. Whatever lies
  // beyond can be reached only by clearing that cell.
  for (int y = -8; y < 8; ++y) home.mapObjects.push_back({y == Gap.y ? Rock : Wall, {Gap.x, y}});
  home.mapObjects.push_back({MapDynamite, MapDynamiteCell});
  home.fogOnTop = {{Cloud, BehindTheWall}};
  home.buildings = {{Crate, CrateCell}, {Bench, DesignedBench}};
}

Shared<PlayerBuildingInMap> FarmFixture::Place(int type, Cell position) {
  // A refusal is recorded as a failure but does not stop the test, which then goes on with
  // whatever the lookup finds.
  EXPECT_EQ(CodeOf<BuildingConstructOutbound>(BuildingConstructInbound{.Type = type, .Position = position}), 0);
  return PlayerBuildingExtension::GetBuilding(position);
}

void FarmFixture::Grow(int obstacleType, Cell position) {
  CurrentIsland::State()->AddMapObject(obstacleType, position);
  // The state holds the object, but walking uses a separate graph. Without this step the cell
  // would still count as walkable.
  GraphExtension::ExportAddedObstacle({obstacleType, position});
}

}  // namespace Hearth::Testing
