/*
 * Checks how the state of islands is read, changed, saved and dropped. A small map table supplies
 * the level and quest conditions, and each island is a single row of four cells. The tests of
 * saving work in passes: they save once, change the island and save again, because what an earlier
 * pass wrote may be used by a later one and must not hide a change.
 */
#include "buildings/domain/state/player_building_in_map.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/compress_service.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/map_tables.h"
#include "support/game_fixture.h"
#include "support/island_sketch.h"
#include "world/domain/island_list.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/state/map_serializer.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {
namespace {

using Adapter::JsonConverter::JsonService;
using ::Orvan::Core::Toolkit::CompressService;
using namespace Map;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int OldStory = 10001001;
constexpr int NewStory = 10001002;
constexpr int EventIsland = 10003001;

class IslandStateTest : public GameFixture {
 protected:
  IslandStateTest() {
    // Quest 7 retires OldStory. NewStory opens at level 5 once quest 6 is done, and quest 8
    // retires it.
    GivenTable<Csv::MapData>(R"(mapId,levelRequirement,open_questId,delete_questId
                                10001000,,,
                                10001001,,,7
                                10001002,5,6,8
                                10003001,,,
                                10003002,9,,)");
    // Rocks on (0, 0) and (2, 0) and fog on (3, 0); the removals below count on these cells.
    for (const int id : {HomeIsland, OldStory, NewStory, EventIsland}) _islands[id] = SketchIsland({"#.#f"});
  }

  static MapService& Service() { return Singleton::Of<MapService>(); }
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (const IslandCellData& cell : CreateCellIslandData()) ids.push_back(cell.mapId);
    return ids;
  }
};

TEST_F(IslandStateTest, AnIslandReadsBackAsItWasWritten) {
  const std::string text = R"({"0":[[30005001,2,-1],[30001001,0,0]],)"
                           R"("1":[{"1":[4,5],"2":[{"0":1,"1":31001001,"2":7}]}],)"
                           R"("2":[[32000001,1,1]],"3":[[32000001,2,2]],"4":{"3":[6,7]},"5":[],"7":[]})";
  const auto island = JsonService::Deserialize<PlayerMapObject>(text);
  EXPECT_EQ(JsonService::Serialize(island), text);
  // The text holds no index by type, so reading must rebuild it from the rows of "0".
  EXPECT_THAT(island.CachedMapObjects.at(SketchRock), ElementsAre(MapObject{SketchRock, {2, -1}}));

  // Objects written with named fields instead of rows are read too: type 6 has no position and
  // lands on (0, 0).
  const auto older = JsonService::Deserialize<PlayerMapObject>(R"({"0":[{"0":5,"1":[1,2]},{"0":6}],"2":null})");
  EXPECT_THAT(older.MapObjects.Values(), ElementsAre(MapObject{5, {1, 2}}, MapObject{6, {0, 0}}));

  // With two objects on (1, 2) the later row wins, and the index must forget type 5, or a search
  // by type would find an obstacle that no cell holds.
  const auto crowded = JsonService::Deserialize<PlayerMapObject>(R"({"0":[[5,1,2],[6,1,2]]})");
  EXPECT_THAT(crowded.MapObjects.Values(), ElementsAre(MapObject{6, {1, 2}}));
  EXPECT_FALSE(crowded.IsContainsObstacle(5));
}

TEST_F(IslandStateTest, ADamagedIslandIsNotRead) {
  // In turn: a row of two numbers where three are needed, two rows on (0, 0) in a list that does
  // not let the later one win as "0" does, and two equal entries in "7".
  for (const char* text : {R"({"0":[[1,2]]})", R"({"2":[[1,0,0],[2,0,0]]})", R"({"7":[{"0":1},{"0":1}]})"}) {
    EXPECT_THROW(JsonService::Deserialize<PlayerMapObject>(text), ValueError) << text;
  }
  EXPECT_THROW(MapSerializer::Deserialize({{HomeIsland, "H4sIAAAA"}}), ValueError);
}

TEST_F(IslandStateTest, TheIndexByTypeFollowsTheObjects) {
  PlayerMapObject& island = *CurrentIsland::State();
  island.RemoveMapObject({0, 0});
  EXPECT_TRUE(island.IsContainsObstacle(SketchRock));
  // Adding onto an occupied cell replaces what stood there, here the last rock, so one call takes
  // a type out of the index and puts another in.
  island.AddMapObject(30001001, {2, 0});
  EXPECT_FALSE(island.IsContainsObstacle(SketchRock));
  EXPECT_TRUE(island.IsContainsObstacle(30001001));
}

TEST_F(IslandStateTest, EveryIslandThatWasLoadedSinceTheLastSaveIsSaved) {
  Restart();
  CurrentIsland::State()->RemoveMapObject({0, 0});
  CurrentIsland::Load(OldStory);
  // A different cell from the one cleared at home, so that a mix-up of the two islands would show.
  CurrentIsland::State()->RemoveMapObject({2, 0});
  Restart();
  EXPECT_THAT(PlayerMapUtils::GetOrCreate(HomeIsland)->MapObjects.Keys(), ElementsAre(Cell{2, 0}));
  EXPECT_THAT(PlayerMapUtils::GetOrCreate(OldStory)->MapObjects.Keys(), ElementsAre(Cell{0, 0}));
}

TEST_F(IslandStateTest, OnlyAVoyageToTheNewestStoryIslandLeavesFinishedOnesBehind) {
  FinishQuest(7);
  SetLevel(5);
  // Quest 7 already lets OldStory go, but NewStory still waits for quest 6.
  EXPECT_THAT(Service().GetMapIdNeedStartDelete(NewStory), IsEmpty()) << "it is still locked";
  FinishQuest(6);
  EXPECT_THAT(Service().GetMapIdNeedStartDelete(NewStory), ElementsAre(OldStory));
  for (const int id : {HomeIsland, OldStory, EventIsland})
    EXPECT_THAT(Service().GetMapIdNeedStartDelete(id), IsEmpty());
}

TEST_F(IslandStateTest, AMarkedIslandSinksAfterADayUnlessThePlayerIsOnIt) {
  PlayerMapUtils::GetOrCreate(OldStory);
  Service().RemoveStoryMap({HomeIsland, OldStory, EventIsland});
  Skip(24h);
  // Marking the island again must not start its day anew, or it would still be listed a second
  // after the 24 hours.
  Service().RemoveStoryMap({OldStory});
  // Home and the event island were passed in as well and stay unmarked.
  EXPECT_THAT(Player::Map().MapDeleted.Keys(), ElementsAre(OldStory));
  EXPECT_THAT(Listed(), ElementsAre(NewStory, OldStory, HomeIsland));
  EXPECT_FALSE(MapUtils::IsMapDeleted(OldStory));

  Skip(1s);
  EXPECT_THAT(Listed(), ElementsAre(NewStory, HomeIsland));
  EXPECT_THAT(MapSerializer::Serialize(Player::Map().Maps).Keys(), ElementsAre(HomeIsland));
  CurrentIsland::Load(OldStory);
  EXPECT_FALSE(MapUtils::IsMapDeleted(OldStory));
}

TEST_F(IslandStateTest, TheIslandBeingPlayedIsWrittenAfreshOnlyWhenItHasChanged) {
  const auto island = PlayerMapUtils::GetOrCreate(HomeIsland);
  MapSerializer::AddMapToSave(HomeIsland);
  const auto written = [] { return MapSerializer::Serialize(Player::Map().Maps).at(HomeIsland); };
  const std::string before = written();
  EXPECT_EQ(written(), before);

  island->AddMapObject(SketchRock, {9, 9});
  const std::string after = written();
  EXPECT_NE(after, before);
  EXPECT_EQ(MapSerializer::Deserialize({{HomeIsland, after}}).at(HomeIsland)->MapObjects.at({9, 9}).Type, SketchRock);
  // Undoing the change brings the first text back, so the text depends on the contents and not on
  // their history.
  island->RemoveMapObject({9, 9});
  EXPECT_EQ(written(), before);
}

// A pass writes again only the long lists that differ from what it last wrote, and still writes each change.
TEST_F(IslandStateTest, AnIslandsSavedTextFollowsEveryChangeToAnyOfItsParts) {
  const auto island = PlayerMapUtils::GetOrCreate(HomeIsland);
  MapSerializer::AddMapToSave(HomeIsland);
  const auto saved = [] {
    return CompressService::Decompress(MapSerializer::Serialize(Player::Map().Maps).at(HomeIsland));
  };
  const auto fog = [](Cell cell) { return MapObject{SketchFog, cell}; };
  // The order matters, as the changes build on each other: the fourth needs the fog of the third,
  // and the last two remove what earlier ones added. The fourth writes through a pointer into the
  // list, so no adding or removing call announces it.
  const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
      {"an object added", [&] { island->AddMapObject(SketchRock, {9, 9}); }},
      {"an object of another type in its cell", [&] { island->AddMapObject(SketchFog, {9, 9}); }},
      {"fog on top added", [&] { island->FogOnTop.Replace({5, 5}, fog({5, 5})); }},
      {"fog on top changed in place", [&] { island->FogOnTop.Find({5, 5})->Type = SketchRock; }},
      {"fog in between added", [&] { island->FogInBetween.Replace({6, 6}, fog({6, 6})); }},
      {"a villager moved", [&] { island->UpdateCharacterPosition(1, {3, 4}); }},
      {"fog cleared", [&] { island->FogOnTop.erase({5, 5}), island->FogInBetween.erase({6, 6}); }},
      {"an object removed", [&] { island->RemoveMapObject({9, 9}); }},
  };
  // Gives every later pass an earlier text that it could wrongly reuse.
  saved();
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_EQ(saved(), JsonService::Serialize(*island)) << change;
  }
}

// Such as the next player's: what was written of the island before it stands for nothing of it.
TEST_F(IslandStateTest, AnIslandThatTakesTheIdOfAnotherIsWrittenAsItStands) {
  const auto island = PlayerMapUtils::GetOrCreate(HomeIsland);
  MapSerializer::AddMapToSave(HomeIsland);
  const auto saved = [] { return MapSerializer::Serialize(Player::Map().Maps).at(HomeIsland); };
  const std::string bare = saved();
  island->AddMapObject(SketchRock, {9, 9});
  saved();

  // Read from the text without the rock, so it starts as the first island did and takes the same
  // change under the same id.
  const auto replacement = MapSerializer::Deserialize({{HomeIsland, bare}}).at(HomeIsland);
  Player::Map().Maps.Replace(HomeIsland, replacement);
  replacement->AddMapObject(SketchRock, {9, 9});
  EXPECT_EQ(CompressService::Decompress(saved()), JsonService::Serialize(*replacement));
}

TEST_F(IslandStateTest, EventIslandsAreListedBeforeHomeAndGoWithTheirEvent) {
  // 10003009 has no row in the map table and is not listed; 10003002 is, in spite of its level
  // requirement.
  GivenTable<Csv::EventConfig>("eventType,mapList\n16,10003001&10003002&10003009");
  ScheduleEvent(16, 1, Now() - 1h, Now() + 1h);
  EXPECT_THAT(Listed(), ElementsAre(NewStory, OldStory, 10003002, EventIsland, HomeIsland));

  // The player has to be on the event island when it goes, to show that the selection falls back
  // to home.
  Service().InitMap(EventIsland);
  Service().LoadMap(EventIsland);
  Service().RemoveEventMap();
  EXPECT_THAT(Player::Map().Maps.Keys(), ElementsAre(HomeIsland));
  EXPECT_EQ(Player::Map().MapSelectedId, HomeIsland);
}

}  // namespace
}  // namespace Hearth::Testing
