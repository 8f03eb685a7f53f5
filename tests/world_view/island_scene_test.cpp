/*
 * Checks the island as the player sees it: obstacles and their price hints, dynamite, fog,
 * weather, the camera, buildings and the loading steps. Most tests sketch an island, show it
 * through the fixture, start something by a call or a published message and then run the scene for
 * a set time before they look at nodes, signals or state. The fog tests go further and inspect the
 * triangles that would be drawn. Where a test shows several islands, it must fetch its views again
 * after each Show, since the earlier ones went with their island.
 */
#include <set>

#include "buildings/domain/state/player_building_inventory.h"
#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/buildings_in_map.h"
#include "buildings/view/kinds/building_resource.h"
#include "engine/camera/touch_camera.h"
#include "engine/locale/locale.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "engine/scene/templates.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "obstacles/domain/messages.h"
#include "obstacles/view/dynamite_in_shop.h"
#include "obstacles/view/hint_obstacle.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacle_highlight.h"
#include "obstacles/view/obstacles_in_map.h"
#include "quests/domain/messages.h"
#include "shell/map_object_organizer.h"
#include "startup/view/scene_loading.h"
#include "ui/assets/localization_utils.h"
#include "ui/assets/scene_pool_manager.h"
#include "ui/modal_keys.h"
#include "ui/ui_manager.h"
#include "world/domain/map_service.h"
#include "world/domain/state/player_map.h"
#include "world/domain/state/resource_basket.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/fog.h"
#include "world/view/layer_extension.h"
#include "world/view/map_environment.h"
#include "world/view/map_generator.h"
#include "world/view/object_visual.h"
#include "world/view/pick_item_controller.h"
#include "world/view/world_templates.h"
#include "world_view/island_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace Game::Scripts;
using IslandSceneTest = IslandFixture;

size_t FogTileCount() { return MapManager::Instance()->FogsOnTop.GetAllObjects().size(); }

TEST_F(IslandSceneTest, EverythingThatTheTablesNameCanBeMade) {
  Show(SketchIsland({"..", ".."}));
  // Collects the ids of buildings and of all three obstacle tables, so a new row without a usable
  // template is reported here by its type.
  std::vector<int> types = VodeLoader::GetCsv<Csv::BuildingData>().data.Keys();
  std::ranges::copy(VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Keys(), std::back_inserter(types));
  std::ranges::copy(VodeLoader::GetCsv<Csv::ObstacleInteractableData>().data.Keys(), std::back_inserter(types));
  std::ranges::copy(VodeLoader::GetCsv<Csv::ObstacleNonInteractableData>().data.Keys(), std::back_inserter(types));
  for (const int type : types) {
    EXPECT_NO_THROW(Templates::Instantiate(AddressOfMapObject(type), Island().GetNode()).Destroy()) << type;
  }
}

TEST_F(IslandSceneTest, ADeselectedPriceDimsButNotItsAdvertAndEnergyRegenerationLightsItAgain) {
  Show(SketchIsland({".#", ".."}));
  auto& hint = *Island().pickItemController->GetNode().GetInChildren<Obstacles::HintObstacle>();
  // The hint must show an obstacle first, since deselecting dims the price that is on show.
  hint.Show(*ObstaclesInMap::Of(Island()).GetObject({1, 0}), true);
  const auto alpha = [&](std::string_view part) { return hint.GetNode().Find(part)->Get<Rect>()->Alpha(); };
  const auto regenerate = [](int moneyType, int resultCode) {
    Vode::Money::MoneyRegenOutbound result;
    result.MoneyType = moneyType;
    result.ResultCode = resultCode;
    VodeMessenger::PublishOutbound(result);
  };

  hint.Deselect();
  for (const auto part : {"blue", "red", "free", "cost"}) EXPECT_FLOAT_EQ(alpha(part), 0.6f) << part;
  for (const auto part : {"bubble", "video", "advert_notice"}) EXPECT_FLOAT_EQ(alpha(part), 1) << part;
  // A failed energy answer, with a code other than 0, and a successful one for gems must both
  // leave the price dim. Only energy with code 0 lights it again.
  regenerate(MoneyType::ENERGY, 1);
  regenerate(MoneyType::GEM, 0);
  EXPECT_FLOAT_EQ(alpha("blue"), 0.6f);
  regenerate(MoneyType::ENERGY, 0);
  for (const auto part : {"blue", "red", "free", "cost"}) EXPECT_FLOAT_EQ(alpha(part), 1) << part;
}

// An advert at the price of nothing shows what it gives; at a price of one it shows itself as the price.
TEST_F(IslandSceneTest, ThePriceOfAnAdvertShowsItsGiftOnlyWhenItsNumberIsNothing) {
  for (const auto& [cost, isGiftShown] : {std::pair("video 1 0", true), {"video 1 1", false}}) {
    SCOPED_TRACE(cost);
    GivenTable<Csv::ObstacleMaterialData>(
        fmt::format("type,width,depth,weight,cost,reward_1\n30005001,1,1,1,{},energy 25", cost));
    Show(SketchIsland({".#", ".."}));
    auto& hint = *Island().pickItemController->GetNode().GetInChildren<Obstacles::HintObstacle>();
    hint.Show(*ObstaclesInMap::Of(Island()).GetObject({1, 0}), true);
    EXPECT_EQ(hint.GetNode().Find("video")->IsActiveSelf(), isGiftShown);
    EXPECT_EQ(hint.GetNode().Find("cost")->IsActiveSelf(), !isGiftShown);
    EXPECT_TRUE(hint.GetNode().Find("blue")->IsActiveSelf());
  }
}

// The picture of a square obstacle faces either way at random; the sign over it must still read the right way round.
TEST_F(IslandSceneTest, AnObstacleClearedByAnAdvertWearsItsBadgeUprightOverItsPictureWhicheverWayItFaces) {
  GivenTable<Csv::ObstacleMaterialData>(
      "type,width,depth,weight,cost,reward_1\n30005001,1,1,1,video 1 0,energy 25\n30005002,1,1,1,energy 5,exp 5");
  Map::ScriptableMapData layout = SketchIsland({".#", ".."});
  // A second obstacle that costs energy stands beside the first, to show that the badge belongs to
  // adverts and is not worn by all.
  layout.mapObjects.push_back({30005002, {0, 1}});
  Show(layout);
  ObjectVisual& advert = ObstaclesInMap::Of(Island()).GetObject({1, 0})->Visual();
  const Node* found = advert.GetNode().Find("badge");
  ASSERT_TRUE(found && found->IsActive());
  const Node& badge = *found;
  EXPECT_FALSE(ObstaclesInMap::Of(Island()).GetObject({0, 1})->Visual().GetNode().Find("badge")->IsActive());
  // The badge must be at least two orders above the main picture, not just one.
  EXPECT_GT(badge.Get<SpriteRenderer>()->SortingOrder(), advert.MainSprite().SortingOrder() + 1);
  std::set<bool> mirrored;
  // With both ways equally likely, 32 flips all facing one way have a chance of one in two to the
  // power of 31, so the check for both ways below hardly ever fails by luck.
  for (int flip = 0; flip < 32; ++flip) {
    advert.RandomFlip();
    // A mirrored node has an x axis that points left. The badge hangs under that node, so it must
    // turn back each time for its own axis to stay positive.
    mirrored.insert(advert.GetNode().WorldTransform().X.x < 0);
    EXPECT_GT(badge.WorldTransform().X.x, 0);
  }
  EXPECT_EQ(mirrored.size(), 2);
}

TEST_F(IslandSceneTest, ABlastOutlineRequestForWhatIsNoDynamiteLeavesTheEarlierOutlines) {
  Show(SketchIsland({"##.##", "#...#", "##.##"}));
  auto& picking = *Island().pickItemController;
  const auto outlines = [&] {
    // Counts active outlines only, since those put away in the pool still exist.
    return std::ranges::count_if(Island().GetNode().GetAllInChildren<Obstacles::ObstacleHighlight>(),
                                 [](const auto* outline) { return outline->GetNode().IsActive(); });
  };
  constexpr int SmallDynamite = 34001001;
  picking.DynamiteHighLightObstacles(SmallDynamite, {2, 1});
  const auto lit = outlines();
  EXPECT_GT(lit, 0);
  // A rock, and two ids that begin like those of dynamites but name none. A request for any of
  // them must change nothing, neither adding outlines nor clearing the earlier ones.
  for (const int notDynamite : {SketchRock, 34001999, 34002999}) {
    picking.DynamiteHighLightObstacles(notDynamite, {2, 1});
    EXPECT_EQ(outlines(), lit) << notDynamite;
  }
  // With false the outlines are hidden but kept for the next request, as the idle count below
  // shows; with true, at the end, none stays idle.
  picking.ClearHighLightObstacles(false);
  EXPECT_EQ(outlines(), 0);

  // They wait in the game's pool, past the island, until the drag that lit them ends.
  const auto* pool = GlobalScenePoolManager::Current().GetPool(Obstacles::ObstacleHighlight::Address);
  EXPECT_EQ(pool->IdleCount(), lit);
  Show(SketchIsland({"##.##", "#...#", "##.##"}));
  EXPECT_EQ(pool->IdleCount(), lit);
  Island().pickItemController->DynamiteHighLightObstacles(SmallDynamite, {2, 1});
  EXPECT_EQ(outlines(), lit);
  // All the idle outlines are taken up again on the new island, so moving a dynamite about does
  // not create new ones each time.
  EXPECT_EQ(pool->IdleCount(), 0);
  Island().pickItemController->ClearHighLightObstacles(true);
  EXPECT_EQ(pool->IdleCount(), 0);
}

TEST_F(IslandSceneTest, APaidPackLeavesSightAtOnceAndTheIslandHalfASecondLater) {
  constexpr int Logs = 31001003;
  constexpr Cell At{1, 1};
  Show(SketchIsland({"...", "..."}));
  ASSERT_TRUE(
      Island().mapGenerator->GenBuildingFromStore(Logs, At, Vode::Building::ConstructionSource::BuildingInShop));
  // The only building on the island.
  const Ref<Buildings::Building> pack = Island().mapGenerator->GetNode().GetInChildren<Buildings::Building>();
  ASSERT_TRUE(pack);
  Vode::Item::ItemPackBuyOutbound paid;
  // The basket lies on the cell of the pack itself, so the new object must be able to take the
  // cell while the old view still exists.
  paid.Basket = MakeShared<ResourceBasket>(ResourceBasket{.Position = At, .Rewards = {Resource::Item(Logs, 20)}});
  VodeMessenger::PublishOutbound(paid);
  EXPECT_TRUE(ObstaclesInMap::Of(Island()).GetObject(At));
  EXPECT_FALSE(pack->GetNode().IsActiveSelf());
  // 0.4 and then 0.6 seconds enclose the half second: the view is hidden from the start, still
  // exists at the first check and is gone at the second. The Ref turns false once its object is
  // destroyed.
  Scene::Run(0.4);
  EXPECT_TRUE(pack);
  Scene::Run(0.2);
  EXPECT_FALSE(pack);
}

TEST_F(IslandSceneTest, ADynamiteOnTheMapSignalsItsBlastBeforeItLeavesAndShakesAfter) {
  constexpr int OldDynamite = 34002001;
  constexpr Cell At{2, 1};
  auto island = SketchIsland({"##.##", "#...#", "##.##"});
  island.mapObjects.push_back({OldDynamite, At});
  Show(std::move(island));
  SetMoney(MoneyType::GEM, 100);
  std::vector<std::pair<std::string, bool>> heard;
  // Asked at the moment of each signal, so the pairs record the order of three things: blast,
  // removal and shake.
  const auto onMap = [&] { return static_cast<bool>(ObstaclesInMap::Of(Island()).GetObject(At)); };
  SubscriptionBag listen;
  listen.On(Signals::ExploitDynamiteSuccess, [&] { heard.emplace_back("blast", onMap()); });
  listen.On(Signals::ShakeByDynamite, [&] { heard.emplace_back("shake", onMap()); });

  ObstaclesInMap::Of(Island()).GetObject(At)->TriggerCollectObstacleMaterials();
  EXPECT_TRUE(RunUntil([&] { return heard.size() >= 2; }));
  // Whoever hears the blast can still find the dynamite on its cell; whoever hears the shake no
  // longer can.
  EXPECT_THAT(heard, testing::ElementsAre(std::pair<std::string, bool>{"blast", true},
                                          std::pair<std::string, bool>{"shake", false}));
}

TEST_F(IslandSceneTest, ADynamiteFromTheShopSignalsItsBlastBeforeItLeavesAndShakesAfter) {
  Show(SketchIsland({"....", "....", "...."}));
  VodeMessenger::Publish(Signals::SelectBuildingItemUi, {34001001, Vode::Building::ConstructionSource::DynamiteInShop});
  // The view of the chosen dynamite is looked up only after a step.
  Scene::Step();
  const Ref<Obstacles::DynamiteInShop> dynamite(Island().GetNode().GetInChildren<Obstacles::DynamiteInShop>());
  ASSERT_TRUE(dynamite);
  std::vector<std::pair<std::string, bool>> heard;
  // A destroyed object can still be reachable for a while, so the Ref alone would not tell whether
  // the dynamite has left.
  const auto onMap = [&] { return dynamite && !dynamite->IsDestroyed(); };
  SubscriptionBag listen;
  listen.On(Signals::ExploitDynamiteSuccess, [&] { heard.emplace_back("blast", onMap()); });
  listen.On(Signals::ShakeByDynamite, [&] { heard.emplace_back("shake", onMap()); });

  Vode::Item::DynamiteShopBuyOutbound bought;
  // An empty result is enough: the order of the signals must not depend on anything having been
  // blown up.
  bought.ExplodeResult = MakeShared<Vode::Item::DynamiteExplodeResult>();
  VodeMessenger::PublishOutbound(bought);
  EXPECT_TRUE(RunUntil([&] { return heard.size() >= 2; }));
  EXPECT_THAT(heard, testing::ElementsAre(std::pair<std::string, bool>{"blast", true},
                                          std::pair<std::string, bool>{"shake", false}));
}

TEST_F(IslandSceneTest, OneObjectThatCannotBeShownSparesTheRest) {
  Map::ScriptableMapData layout = SketchIsland({"..#", "..."});
  // Put at the front, so the failure comes before the rock on (2, 0) is reached and would take it
  // along if it ended the loop.
  layout.mapObjects.insert(layout.mapObjects.begin(), {30009999, {2, 1}});
  Show(layout);
  // Exactly one error, naming the type and the cell, so that the bad entry can be found.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot show 30009999 at (2, 1)")));
  EXPECT_TRUE(ObstaclesInMap::Of(Island()).GetObject({2, 0}));
}

TEST_F(IslandSceneTest, ALargeBuildingIsDrawnBehindItsFrontAndBeforeItsBack) {
  constexpr int House = 21000010;
  Map::ScriptableMapData layout = SketchIsland(std::vector(8, std::string(8, '.')));
  layout.buildings = {{House, {2, 2}}};
  Show(layout);
  const int house = BuildingsInMap::Of(Island()).GetObject({2, 2})->buildingVisual->SortingOrder();
  for (const Cell cell : Map::MapUtils::GetAdjacentSpace(House, {2, 2})) {
    // Cells with a smaller x or y lie lower on the screen and thus nearer to the viewer, so they
    // need a greater order than the house. The remaining neighbours lie behind it and must not
    // exceed its order.
    EXPECT_EQ(LayerExtension::GetSortingOrderByY(At(cell).y) > house, cell.x < 2 || cell.y < 2)
        << fmt::format("{}", cell);
  }
}

TEST(LayerExtensionTest, AHeightGivesItsOrderInHundredthsTowardZero) {
  // The order is the height times -100 with the fraction cut off: -1.234 gives 123.4 and so 123,
  // and -0.009 gives 0.9 and so 0, where rounding would give 1.
  for (const auto& [y, order] : {std::pair{0.5f, -50}, {-1.234f, 123}, {0.004f, 0}, {-0.009f, 0}}) {
    EXPECT_EQ(LayerExtension::GetSortingOrderByY(y), order) << y;
  }
}

TEST_F(IslandSceneTest, HeldBackFogLiftsTileByTileOnceItsCauseHasGone) {
  Show(SketchIsland({".ffff", ".ffff"}));
  // With false the fog is opened in the state but its tiles stay, all eight of them even after a
  // second.
  Singleton::Of<Map::FogService>().OpenFog({0, 0}, false);
  Scene::Run(1);
  EXPECT_EQ(FogTileCount(), 8u);

  Singleton::Of<Manager::MapFogManager>().StartFogOpen({0, 0}).Forget();
  Scene::Run(0.16);
  // After 0.16 seconds half of the tiles are gone, which proves that they lift one after another
  // and not all at once.
  EXPECT_EQ(FogTileCount(), 4u);
  Scene::Run(1);
  for (const auto* fog : Scene::Root().GetAllInChildren<Obstacles::Fog>()) EXPECT_FALSE(fog->GetNode().IsActive());
}

// What shows at each of a grid of points on the screen: the tint and the page's coordinates of the last triangle
// drawn there.
std::vector<std::optional<std::pair<std::array<uint8_t, 4>, Vec2>>> TopsOnScreen(const DrawList& list) {
  std::vector<std::optional<std::pair<std::array<uint8_t, 4>, Vec2>>> tops;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 70; ++x) {
      // The offset of 0.37 keeps the points off round coordinates, where edges of triangles are
      // likely to run and rounding would decide which side a point is on.
      const Vec2 point = (Vec2(x, y) + 0.37f) / Vec2(70, 40) * Screen::Size();
      // One entry for each point even when nothing is drawn there, so two lists can be compared
      // index by index.
      auto& top = tops.emplace_back();
      for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i < batch.IndexCount; i += 3) {
          const auto& a = list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i]];
          const auto& b = list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i + 1]];
          const auto& c = list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i + 2]];
          const float whole = glm::determinant(glm::mat2(b.Position - a.Position, c.Position - a.Position));
          // A triangle without area covers nothing and would cause a division by zero below.
          if (whole == 0) continue;
          // u and v say how far the point lies from a toward b and toward c. For (0, 0), (4, 0),
          // (0, 4) and the point (1, 1), whole is 16 and both are 4 / 16 = 0.25, so the point is
          // inside. Dividing by the signed whole makes the winding of the triangle irrelevant.
          const float u = glm::determinant(glm::mat2(point - a.Position, c.Position - a.Position)) / whole;
          const float v = glm::determinant(glm::mat2(b.Position - a.Position, point - a.Position)) / whole;
          if (u < 0 || v < 0 || u + v > 1) continue;
          // A later triangle overwrites an earlier one, as it would on the screen, so the last one
          // drawn remains.
          top = std::pair(a.Tint, a.Uv + u * (b.Uv - a.Uv) + v * (c.Uv - a.Uv));
        }
      }
    }
  }
  return tops;
}

float DrawnArea(const DrawList& list) {
  float area = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto corner = [&](size_t i) {
      return list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i]].Position;
    };
    for (size_t i = 0; i < batch.IndexCount; i += 3) {
      // Half the determinant is the area of a triangle. Overlaps count each time they are drawn,
      // so two equal triangles of area 8 give 16; the sum measures the work of drawing, not the
      // surface covered.
      area += std::abs(glm::determinant(glm::mat2(corner(i + 1) - corner(i), corner(i + 2) - corner(i)))) / 2;
    }
  }
  return area;
}

// Each cloud leaves out what the clouds over it hide, and so do the ground and all that stands on it under the upper
// clouds, and the screen shows what it would if all were drawn whole, also while a tile of the bank fades.
TEST_F(IslandSceneTest, ABankOfFogDrawsWhatShowsOnly) {
  Show(SketchIsland(std::vector(14, std::string(14, 'f'))));
  Scene::Run(0.1);
  const auto compare = [](std::string_view when) {
    // Four drawings of one moment: as the game draws it, the same without clouds, without clouds
    // and with nothing left out below, and everything whole. No scene step may come between them,
    // or they would differ by more than the trimming.
    DrawList trimmed, whole, under, underWhole;
    DrawScene(trimmed);
    const auto fogs = Scene::Root().GetAllInChildren<Obstacles::Fog>();
    // An empty set of parts draws nothing of a cloud, while nullopt, further down, lifts the limit
    // and draws it whole.
    for (auto* fog : fogs) fog->GetNode().Get<SpriteRenderer>()->ShowOnly(Engine::ConvexParts{});
    DrawScene(under);
    HideUnderCover(nullptr);
    DrawScene(underWhole);
    for (auto* fog : fogs) fog->GetNode().Get<SpriteRenderer>()->ShowOnly(std::nullopt);
    DrawScene(whole);
    // Puts the cover of the ground back; the clouds get their own trimming back at the end.
    HideUnderCover(&Island().FogCover, LayerExtension::FogTopLayer);

    const auto shown = TopsOnScreen(trimmed), meant = TopsOnScreen(whole);
    int clouds = 0;
    for (size_t i = 0; i < meant.size(); ++i) {
      ASSERT_EQ(shown[i].has_value(), meant[i].has_value()) << when << " at " << i;
      if (!meant[i]) continue;
      // Two clouds can share a tint and even a picture, so the place on the page is compared too,
      // with a small tolerance for the interpolation within differently cut triangles.
      clouds += meant[i]->first != shown[i]->first || glm::distance(meant[i]->second, shown[i]->second) > 1e-4f;
    }
    EXPECT_EQ(clouds, 0) << when << ": points that show another cloud or another part of it, or what they hide";
    // Taking away the drawing without clouds leaves the area of the clouds alone, once trimmed and
    // once whole.
    const float fogTrimmed = DrawnArea(trimmed) - DrawnArea(under), fogWhole = DrawnArea(whole) - DrawnArea(underWhole);
    EXPECT_LT(fogTrimmed, 0.6f * fogWhole) << when;
    EXPECT_LT(DrawnArea(under), 0.95f * DrawnArea(underWhole)) << when << ": the ground under the bank";
    for (const auto& [cell, fog] : Island().FogsOnTop.GetAllObjects()) fog->Trim();
  };
  compare("the whole bank");
  // A tile in the middle of the bank, with neighbours on all sides. While it fades it is partly
  // see-through, so what lies under it has to be drawn again.
  Island().FogsOnTop.GetObject({7, 7})->RemoveInMap();
  Scene::Run(0.2);
  compare("a tile fading");
}

// A bank that ends in a straight row across the screen, along which x + y or x - y stays the same, bulges out of it on
// odd rows as on even ones: its clouds on that row do not all end on one line, but some reach out a quarter farther.
TEST_F(IslandSceneTest, ABankThatEndsInAStraightRowAcrossTheScreenBulgesOutOfIt) {
  struct Case {
    const char* name;
    std::function<bool(Cell)> isFogged;
    // Where the row of the edge begins, the step along it, and the way out of the bank on the screen.
    Cell first, along;
    Vec2 out;
  };
  // On the screen x + y grows upward and x - y to the right. The step (1, -1) therefore follows a
  // level row, such as (0, 11), (1, 10), (2, 9) with the sum 11, and (1, 1) follows an upright
  // one.
  const std::vector<Case> cases{
      {"the bottom on an odd row", [](Cell cell) { return cell.x + cell.y >= 11; }, {0, 11}, {1, -1}, {0, -1}},
      {"the bottom on an even row", [](Cell cell) { return cell.x + cell.y >= 12; }, {1, 11}, {1, -1}, {0, -1}},
      {"the right side on an odd row", [](Cell cell) { return cell.x - cell.y <= 1; }, {1, 0}, {1, 1}, {1, 0}},
      {"the left side on an even row", [](Cell cell) { return cell.x - cell.y >= 2; }, {2, 0}, {1, 1}, {-1, 0}},
  };
  for (const Case& test : cases) {
    std::vector<std::string> rows(12, std::string(12, '.'));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) rows[y][x] = test.isFogged({x, y}) ? 'f' : '.';
    }
    // Each a new island, not the one that the last case left.
    Singleton::Of<Map::MapService>().AddMap(Away, SketchIsland(rows));
    Show(SketchIsland(rows));
    Scene::Run(0.1);
    // How far each cloud reaches out past its own place, between the ends of the bank, which are corners.
    std::vector<float> reaches;
    // Leaves out two cells at either end: in the first case (0, 11) and (1, 10) are passed over
    // and the measuring begins at (2, 9).
    const Cell twoAlong = test.along + test.along;
    for (Cell cell = test.first + twoAlong; CellBounds{{0, 0}, {12, 12}}.Contains(cell + twoAlong);
         cell = cell + test.along) {
      const auto fog = Island().FogsOnTop.GetObject(cell);
      ASSERT_TRUE(fog) << test.name << " at " << fmt::format("{}", cell);
      const Node& node = fog->GetNode();
      const Bounds box =
          PlacedPicture{node.Get<SpriteRenderer>()->GetSprite(), node.Position(), node.WorldTransform().X.x}.Box();
      // Turns the way out into a point on the edge of the box: -1 picks the lower bound, 0 the
      // middle and 1 the upper bound. For (0, -1) that is the middle of the bottom edge, and the
      // product with the way out gives its distance from the node as a positive number when it
      // lies outward.
      reaches.push_back(glm::dot(test.out, glm::mix(box.Min, box.Max, (test.out + 1.0f) / 2.0f) - node.Position()));
    }
    // With too few clouds the comparison of the least and the most would say little.
    ASSERT_GE(reaches.size(), 4u) << test.name;
    const auto [least, most] = std::ranges::minmax(reaches);
    EXPECT_GT(most, 1.25f * least) << test.name << ": the clouds on the row end on one line";
  }
}

TEST_F(IslandSceneTest, TheOrganizerGroupsAndNamesViewsWithoutMovingThem) {
  Show(SketchIsland({"..#f", "...f"}));
  // Sorts the views under group nodes named after the ground, as "ground obstacle" and "ground
  // fog_on_top".
  Manager::MapObjectOrganizer::RearrangeObject(Island(), *Island().GetNode().Find("ground"));
  const Node& rock = ObstaclesInMap::Of(Island()).GetObject({2, 0})->GetNode();
  EXPECT_EQ(rock.Parent()->Name + "/" + rock.Name, "ground obstacle/30005001 (2, 0)");
  // The rock has a new parent now, so its local place may have to change for the world position to
  // stay.
  EXPECT_EQ(rock.Position(), At({2, 0}));
  EXPECT_EQ(Island().GetNode().Find("ground fog_on_top")->ChildCount(), 2);
}

TEST_F(IslandSceneTest, RainComesAndGoes) {
  Show(SketchIsland({"..", ".."}));
  const auto* rain = Island().GetNode().Find("rain_overlay")->Get<ParticleEmitter>();
  // The rain begins by itself, at the latest after 604 seconds. It then lasts longer than 55
  // seconds, and the last drop is gone within another 66.
  EXPECT_TRUE(RunUntil([&] { return rain->ParticleCount() > 0; }, 604));
  EXPECT_FALSE(RunUntil([&] { return rain->ParticleCount() == 0; }, 55));
  EXPECT_TRUE(RunUntil([&] { return rain->ParticleCount() == 0; }, 66));
}

// Measured against the island, a drop before the camera is as long at every zoom, and the drops still fall over the
// whole screen.
TEST_F(IslandSceneTest, TheRainsDropsShrinkWithTheIslandAsTheCameraDrawsBackAndStillCoverTheScreen) {
  Show(SketchIsland({"..", ".."}));
  // Sets the rain directly, so the test need not wait for it to come by itself.
  Island().GetNode().GetInChildren<Manager::MapEnvironment>()->ChangeWeather(Manager::MapEnvironment::Weather::Rain, 0);
  const auto& rain = *Island().GetNode().Find("rain_overlay")->Get<ParticleEmitter>();
  TouchCamera& camera = *Island().touchCamera;
  // The world's length of a drop's screen scale.
  const auto dropAt = [&](float zoom) {
    camera.SetCamZoom(zoom);
    Scene::Step();
    const Affine& place = rain.GetNode().WorldTransform();
    // The rain lies in screen coordinates, so its area must reach from (0, 0) to the full screen
    // size at every zoom, also when its scale has shrunk.
    const Bounds wet = place.Apply(rain.Area);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(wet.Min, Vec2(0))) &&
                glm::all(glm::greaterThanEqual(wet.Max, Screen::Size())))
        << zoom;
    // The camera shows a height of 2 * zoom of the island. On a screen 1000 high, a scale of 2 at
    // zoom 5 gives 2 * 10 / 1000 = 0.02, and a scale of 1 at zoom 10 gives the same, which is the
    // behaviour wanted here.
    return place.Scale().y * 2 * zoom / Screen::Size().y;
  };
  const float nearest = dropAt(camera.CamZoomMin);
  for (const float zoom : {(camera.CamZoomMin + camera.CamZoomMax) / 2, camera.CamZoomMax}) {
    EXPECT_NEAR(dropAt(zoom), nearest, nearest * 0.01f) << zoom;
  }
}

TEST_F(IslandSceneTest, AFocusEndsOnItsTargetAndCanBeUndone) {
  Show(SketchIsland(std::vector(40, std::string(40, '.'))));
  const Heard arrivals(Signals::AutoOpenModal);
  const Heard zooms(Signals::OnCameraZoom);
  Manager::FocusCameraOnItem& focus = *Island().focusCameraOnItem;
  // Remembered before the first focus, as this is the value that the way back must restore.
  const float zoom = Island().touchCamera->CamZoom();

  focus.FocusCameraOnTarget({3, 2}, 3.5f);
  EXPECT_TRUE(RunUntil([&] { return !focus.isTransitionStarted; }));
  EXPECT_TRUE(focus.IsAt({3, 2}, 3.5f));
  EXPECT_EQ(zooms.back().size, 3.5f);
  focus.ZoomOutBackToPreviousValue();
  Scene::Run(0.4);
  EXPECT_TRUE(focus.IsAt({0, 0}, zoom));

  // Without a duration the camera is there when the call returns, so no step is needed before the
  // next check.
  focus.transitionDuration = 0;
  focus.FocusCameraOnTarget({900, 0});
  // The target at x = 900 is far outside, and the camera stops where the right edge of its view
  // reaches 25.
  EXPECT_NEAR(ViewCamera::Main().VisibleBounds().Max.x, 25, 1e-3);
  // Two focuses and one way back give two of these signals in all.
  EXPECT_THAT(arrivals, testing::SizeIs(2));
}

// Puts a single row in the table of quest actions: once quest 100200600 is complete, the crate on
// (1, 1) goes to (5, 2). The table is replaced in the constructor, after the base class has loaded
// the shipped ones and before an island is shown.
class QuestActionTest : public IslandFixture {
 protected:
  static constexpr int Crate = 21808010, CrateQuest = 100200600;
  static constexpr Cell From{1, 1}, To{5, 2};

  QuestActionTest() {
    GivenTable<Csv::BuildingActionOnQuest>(
        "questRequirement,type,action_type,posX,posY,destinationX,destinationY\n100200600,21808010,2,1,1,5,2");
  }
};

TEST_F(QuestActionTest, AQuestMovesABuildingOnceAndItStaysWhereItWasPut) {
  Map::ScriptableMapData layout = SketchIsland(std::vector(5, std::string(8, '.')));
  layout.buildings = {{Crate, From}};
  Show(layout);
  const Ref<Buildings::Building> crate = BuildingsInMap::Of(Island()).GetObject(From);
  ASSERT_TRUE(crate);

  // The state must have the quest as finished before the message about it goes out, and it is
  // still finished when the island is shown again below.
  FinishQuest(CrateQuest);
  VodeMessenger::PublishOutbound(Vode::Quest::QuestCompleteOutbound{.QuestId = CrateQuest});
  Scene::Run(0.5);
  // The crate shrinks on its way, and a scale of exactly 1 afterwards tells that the movement is
  // over.
  EXPECT_LT(crate->GetNode().LocalScale().x, 1);
  EXPECT_TRUE(RunUntil([&] { return crate->GetNode().LocalScale() == Vec2(1); }));
  // The same view is found on the new cell, so the crate was moved and not replaced by a new one.
  EXPECT_EQ(BuildingsInMap::Of(Island()).GetObject(To), crate);
  EXPECT_FALSE(BuildingsInMap::Of(Island()).GetObject(From));
  EXPECT_EQ(crate->GetNode().Position(), At(To));
  EXPECT_FALSE(Map::CurrentIsland::State()->Buildings.contains(From));

  // The quest is still complete, and its row still names (1, 1) as the start. The crate must be
  // loaded from where the state has it and not be moved or put back a second time.
  Show(Away);
  Scene::Run(1);
  EXPECT_TRUE(BuildingsInMap::Of(Island()).GetObject(To));
  EXPECT_FALSE(BuildingsInMap::Of(Island()).GetObject(From));
}

TEST_F(IslandSceneTest, AResourceBuildingClaimsWhatFillsTheStorageToTheBrimAndNoMore) {
  // Three full stacks of 3 stones and 1 clay take 12 slots of the storage.
  constexpr int Net = 21601010, Stone = 31001005, Shell = 31001009;
  constexpr Cell Yard{1, 1};
  Map::ScriptableMapData layout = SketchIsland(std::vector(5, std::string(8, '.')));
  layout.buildings = {{Net, Yard}};
  Show(layout);
  const Ref<Buildings::Building> view = BuildingsInMap::Of(Island()).GetObject(Yard);
  auto& net = dynamic_cast<Buildings::BuildingResource&>(*view);
  // Fills the storage with shells until only this many slots are free, counting one slot for each
  // shell. The limit is read on every call, so the test does not depend on its value.
  const auto leaveRoomFor = [](int64_t slots) { SetItem(Shell, Player::Building().GetInventoryLimit() - slots); };

  leaveRoomFor(11);
  net.ClaimReward();
  // With 11 slots free for 12 things nothing is claimed, not even the stacks that would fit.
  EXPECT_EQ(ItemsOf(Stone), 0);
  leaveRoomFor(12);
  net.ClaimReward();
  EXPECT_EQ(ItemsOf(Stone), 9);
  // Nine stones and three clay fill the 12 free slots exactly, so a full storage is allowed and
  // only going over it is not.
  EXPECT_EQ(Player::Item().GetInventoryCapacity(), Player::Building().GetInventoryLimit());
}

TEST_F(IslandSceneTest, ARecommendedRecipeOpensOnlyAHeldWorkshop) {
  constexpr int Sawmill = 21202010, Crate = 21808010, Plank = 201;
  Map::ScriptableMapData layout = SketchIsland(std::vector(5, std::string(10, '.')));
  layout.buildings = {{Sawmill, {1, 1}}, {Crate, {7, 1}}};
  Show(layout);
  Manager::PickItemController& picking = *Island().pickItemController;
  const Ref<Buildings::Building> sawmill = BuildingsInMap::Of(Island()).GetObject({1, 1});
  const Ref<Buildings::Building> crate = BuildingsInMap::Of(Island()).GetObject({7, 1});
  const auto top = [] {
    const Modal* modal = UiManager::Instance().Modals().Top();
    // An empty key stands for no open modal, which makes both outcomes comparable as text.
    return modal ? modal->Key : "";
  };
  const auto recommend = [&](Buildings::Building& held) {
    // The recommendation names the crate and the plank both times; only the building held before
    // it differs, so that alone decides whether the crafting modal opens.
    picking.SelectBuildingFromStore(held);
    picking.SelectBuildingRecommend(crate, Plank).Forget();
    Scene::Run(1);
  };

  recommend(*crate);
  EXPECT_EQ(top(), "");
  recommend(*sawmill);
  EXPECT_EQ(top(), ModalKeys::Crafting);
}

TEST_F(IslandSceneTest, FiftyVoyagesInTheMiddleOfThingsLeaveNothingBehind) {
  Map::ScriptableMapData::Provide(Away, SketchIsland({"....#ffffff", "....~ffffff"}));
  const auto census = [] {
    // Two seconds let animations and tasks that are meant to end do so. What is still counted
    // after them belongs to the home island or was left behind.
    Scene::Run(2);
    return std::pair(Scene::Root().GetAllInChildren<Component>().size(), Scheduler::RunningTaskCount());
  };
  const auto voyage = [](int frames) {
    // Without its saved state the island starts from its layout, so the rock on (4, 0) and the fog
    // are there on every voyage.
    Player::Map().Maps.erase(Away);
    Show(Away);
    Hold(Energy(50));
    SetItem(31001005, 0);
    // The first tap selects the rock and the second gives the order, so someone is on the way to
    // it, or at work, when the island is left.
    for (int tap = 0; tap < 2; ++tap) ObstaclesInMap::Of(Island()).GetObject({4, 0})->OnSelected(true, nullptr);
    VodeMessenger::Publish(Signals::ClickOnMap, {Vec3(At({3, 1}), 0)});
    Scene::Run(frames / 60.0);
    Show(HomeIsland);
  };

  // One long voyage first, so that pools and whatever else is made on first use are already in the
  // count that the others are compared with.
  voyage(240);
  const auto before = census();
  // Each voyage is left 8 frames later than the one before, from at once up to 192 frames or 3.2
  // seconds, so the departure falls into different stages of the work. Each goes out and back,
  // which makes fifty crossings.
  for (int i = 0; i < 25; ++i) voyage(i * 8);
  EXPECT_EQ(census(), before);
}

// The splash screen's steps end in the dots that their language writes after a step under way.
TEST_F(IslandSceneTest, TheStepsOfLoadingAnIslandEndAsTheLanguageWritesThem) {
  // English and Thai write three full stops, Japanese a single ellipsis character, so the two
  // endings are different text and must not be exchanged.
  const struct {
    std::string_view Language, Sailing, Waking;
  } cases[] = {{"en", "Sailing to the island...", "Waking the family..."},
               {"ja", "島へ向かっています…", "家族を起こしています…"},
               {"th", "กำลังแล่นเรือไปยังเกาะ...", "กำลังปลุกครอบครัว..."}};
  Map::ScriptableMapData::Provide(Away, SketchIsland({"..", ".."}));
  std::vector<std::string> steps;
  VodeMessenger::Subscribe(Signals::LoadingStatusUpdate, [&](const std::string& text) { steps.push_back(text); });
  for (const auto& [language, sailing, waking] : cases) {
    Locale::SetDeviceLanguage(std::string(language));
    LocalizationUtils::AutoDetectLocale();
    // Drops what the round before reported, so that each language is checked on its own two steps.
    steps.clear();
    MapManager::Destroy().Forget();
    SceneLoading loading;
    loading.CurrentMapId = Away;
    // Loading the assets reports the voyage and loading the characters reports the waking, so the
    // calls must keep this order to match the expected list.
    loading.LoadAsset();
    loading.LoadCharacter();
    EXPECT_THAT(steps, testing::ElementsAre(sailing, waking));
  }
  // The language is shared by the whole program, so it is set back for the tests that run after
  // this one.
  Locale::SetDeviceLanguage("en");
  LocalizationUtils::AutoDetectLocale();
}

}  // namespace
}  // namespace Hearth::Testing
