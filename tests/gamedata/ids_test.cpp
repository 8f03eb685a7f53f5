// Resources, and the ends of the id ranges.
#include "foundation/json/json_service.h"
#include "gamedata/building_ids.h"
#include "gamedata/obstacle_ids.h"
#include "gamedata/table_fixture.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "gamedata/tile_ids.h"

namespace Com::Orvan::Vode::Csv {
namespace {

using IdsTest = RuntimeFixture;

TEST(ResourceTest, CombinesAndSortsByTypeAndIdAlone) {
  // Equal type and id are added up, 3 + 4 = 7 for item 2, at the place where the pair first
  // appeared. Money 2 shares only the id and stays separate.
  std::vector resources = ResourceUtils::Combine(
      std::array{Resource::Money(0, 1), Resource::Item(2, 3), Resource::Money(2, 5), Resource::Item(2, 4)});
  EXPECT_EQ(Show(resources), "[0_0 x1][1_2 x7][0_2 x5]");
  // Sorting puts the higher type first and, within a type, the higher id; the numbers play no
  // part.
  std::sort(resources.begin(), resources.end());
  EXPECT_EQ(Show(resources), "[1_2 x7][0_2 x5][0_0 x1]");
}

TEST(ResourceTest, KeepsItsStoredNamesAndAllSixtyFourBits) {
  using Adapter::JsonConverter::JsonService;
  // 5000000000 does not fit in 32 bits, so a narrowing anywhere on the way would change it. The
  // cloud form is read by its long names and written again under the short keys 0, 1 and 2.
  const Value stored = JsonService::Parse(R"({"resource_type":1,"resource_id":7,"resource_number":5000000000})");
  const Resource resource = Fields::Read<ResourceInFirestore>(stored, Form::Cloud).ToResource();
  EXPECT_EQ(JsonService::Serialize(resource), R"({"0":1,"1":7,"2":5000000000})");
}

TEST_F(IdsTest, EachKindEndsWhereItShould) {
  using namespace BuildingUtils;
  using namespace ObstacleUtils;
  const struct {
    // A plain function pointer is enough, since lambdas without captures convert to it.
    bool (*IsOfKind)(int);
    int First;
    // Both ends are inclusive. A kind with several bands has a row for each, and bands of
    // different kinds may overlap, as kitchens lie within the craft buildings.
    int Last;
  } ranges[] = {
      {IsCraftBuilding, 21200000, 21299999},
      {IsKitchenBuilding, 21201000, 21201998},
      {IsKitchenBuilding, 21206001, 21206998},
      {IsDiningTable, 21100000, 21100059},
      {IsStorageBuilding, 21300000, 21399999},
      {IsDecoratorBuilding, 21400000, 21499999},
      {IsBuildingResource, 21500000, 21699999},
      {IsBrokenBuilding, 21501011, 21501019},
      {IsDynamiteInShop, 34001000, 34001999},
      {IsPassableBuilding, 20001000, 20999999},
      {IsPassableBuilding, 21800000, 21999999},
      {IsGrassObstacle, 30001001, 30002000},
      {IsDynamiteOnMap, 34002000, 34002999},
      {HasExploitSfx, 30000000, 30006999},
      {HasExploitSfx, 30099000, 30099999},
      {ItemUtils::IsPlantItem, 31003000, 31003008},
      {[](int id) { return ItemUtils::GetItemType(id) == ItemType::EVENT; }, 31005000, 31009999},
      {[](int id) { return IsNeedItemRare(Resource::Item(id, 1)); }, 31004000, 31004999},
      {[](int id) { return TileUtils::GetTileType(id) == TileType::FIELD; }, 20000000, 20000999},
      {[](int id) { return TileUtils::GetTileType(id) == TileType::BUILDING; }, 20001000, 21999999},
      {[](int id) { return TileUtils::GetTileType(id) == TileType::BASKET; }, 33000000, 33099999},
      {[](int id) { return TileUtils::GetGroundType(id) == GroundType::WALKABLE_NON_BUILDABLE; }, 11100000, 11199999},
  };
  for (const auto& [isOfKind, first, last] : ranges) {
    // Only the ids at and just outside each end are tried: for dining tables 21099999, 21100000,
    // 21100059 and 21100060.
    EXPECT_THAT(Each(std::vector{first - 1, first, last, last + 1}, isOfKind), ElementsAre(false, true, true, false))
        << first;
  }
  EXPECT_EQ(TileUtils::GetTileType(-1), TileType::UNDEFINED);
  // This id lies above every band listed here and still counts as dynamite, so the tile type alone
  // does not prove that an id is within a known range.
  EXPECT_EQ(TileUtils::GetTileType(99000000), TileType::DYNAMITE);
}

TEST_F(IdsTest, TheNextBuildingIsAStepALevelOrARepair) {
  GivenTable<BuildingConstructionData>(
      "type,typeAfterUpgrade\n21301001,21301002\n21301002,21301010\n21301010,21301020\n21301020,");
  // The first four ids have rows, and the one with a blank upgrade returns itself. The last two
  // have none: the broken 21501012 goes back to 21501010, while 21301012 goes on to the next
  // multiple of ten.
  const std::pair<int, int> cases[] = {{21301001, 21301002}, {21301002, 21301010}, {21301010, 21301020},
                                       {21301020, 21301020}, {21501012, 21501010}, {21301012, 21301020}};
  for (const auto& [id, next] : cases) EXPECT_EQ(BuildingUtils::GetNextBuildingId(id), next) << id;
}

TEST_F(IdsTest, ABuildingsBonusShortensWorkInSinglePrecision) {
  GivenTable<CraftingBuildingData>("buildingType,bonusSpeed\n1,0.1\n2,-0.5\n3,0.25");
  const auto& plants = GivenTable<PlantData>("itemType,timeInSeconds\n7,30");
  const auto interval = [&](int building) { return BuildingUtils::GetCraftingInterval(building, 7, plants); };
  // A bonus of 0.1 turns 30 seconds into 27, and 0.25 turns them into 22.5, which comes out as 22.
  // The negative bonus and building 4, which has no row, leave the time at 30. Widening the float
  // 0.1 to double before multiplying would give slightly under 27.
  EXPECT_THAT(Each(std::vector{1, 2, 3, 4}, interval), ElementsAre(27, 30, 22, 30));
}

}  // namespace
}  // namespace Com::Orvan::Vode::Csv
