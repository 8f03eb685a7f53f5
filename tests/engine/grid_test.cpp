/*
 * Checks the isometric grid from its coordinates up to the things built on it: cell and world
 * conversion, flooding a graph for paths, an agent that walks them, meshes traced round sets of
 * cells, and maps read from text. The agent's tests share one small graph, and drive the scheduler
 * and the agent frame by frame, collecting each answer to a search as an error flag. The contour
 * tests measure area first, then sample points of stacked meshes. The map tests write a file, load
 * it, and compare cells or the message of the fault.
 */
#include <fmt/format.h>
#include <fstream>
#include <optional>

#include "engine/core/content.h"
#include "engine/path/path_agent.h"
#include "engine/task/scheduler.h"
#include "engine/tilemap/contour.h"
#include "engine/tilemap/tiled_map.h"
#include "engine/time/clocks.h"
#include "support/services_fixture.h"

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One text a row, from y = 0 on; '#' is blocked.
GridGraph GridOf(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be one, and no later row may be shorter.
  GridGraph graph({{0, 0}, {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())}});
  for (const Cell cell : graph.GetBounds().Cells()) graph.SetWalkable(cell, rows[cell.y][cell.x] != '#');
  return graph;
}

TEST(CellBounds, CentresTheGridOnTheOriginAndFindsEachCellAgain) {
  const CellBounds home{{-24, -32}, {64, 64}};
  // The middle of 64 by 64 cells from (-24, -32) is the corner (8, 0), which lands on the origin.
  // A cell is a diamond 1 wide and 0.5 high: the centre of (2, 23) is (-5.5, 23.5) from that
  // corner, so x = (-5.5 - 23.5) / 2 = -14.5 and y = (-5.5 + 23.5) / 4 = 4.5.
  EXPECT_EQ(home.CellToWorld({8, 0}), Vec2(0));
  EXPECT_EQ(home.CellCenter({2, 23}), Vec2(-14.5f, 4.5f));

  // An odd width puts the origin halfway along a cell's side. The offsets stop just short of the
  // diamond's tips, at 0.5 across and 0.25 up.
  const CellBounds odd{{-3, 2}, {5, 4}};
  for (const Cell cell : odd.Cells()) {
    for (const Vec2 offset : {Vec2(0), Vec2(0.49f, 0), Vec2(-0.49f, 0), Vec2(0, 0.24f), Vec2(0, -0.24f)}) {
      EXPECT_EQ(odd.WorldToCell(odd.CellCenter(cell) + offset), cell);
    }
  }
}

TEST(GridGraph, FindsTheShortestWayRoundAndTakesALinkForFree) {
  GridGraph graph = GridOf({".#.#.", ".#.#.", "...#."});
  // Seven cells with both ends counted: down column 0, across row 2 and up column 2, with no
  // diagonal step past the wall's corner.
  EXPECT_EQ(graph.FloodFrom({0, 0}).PathTo({2, 0}).size(), 7u);
  EXPECT_THAT(graph.FloodFrom({0, 0}).PathTo({0, 0}), ElementsAre(Cell{0, 0}));
  EXPECT_FALSE(graph.FloodFrom({0, 0}).Reaches({4, 0}));

  // Column 3 is blocked from top to bottom, so only the link leads to column 4. It is taken here
  // from its second end to its first.
  graph.AddLink({4, 0}, {0, 1});
  EXPECT_THAT(graph.FloodFrom({0, 0}).PathTo({4, 1}), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{4, 0}, Cell{4, 1}));
  // A link does not lead onto a blocked cell, so closing its end cuts off (4, 1) as well.
  graph.SetWalkable({4, 0}, false);
  EXPECT_FALSE(graph.FloodFrom({0, 0}).Reaches({4, 1}));
}

class PathAgentTest : public Testing::RuntimeFixture {
 protected:
  PathAgentTest() {
    _agent.Place(At({0, 0}));
    _agent.OnPathComplete = [this](bool isError) { _errors.push_back(isError); };
  }

  Vec2 At(Cell cell) const { return _graph.GetBounds().CellCenter(cell); }
  // A failed ASSERT leaves only this function, and the test goes on after it. Checking the cell on
  // every frame catches an agent that cuts across a blocked corner on its way.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Scheduler::Step();
      _agent.Step(FrameClock::DeltaTime());
      ASSERT_TRUE(_graph.IsWalkable(_graph.GetBounds().WorldToCell(_agent.Position())));
    }
  }

  // Column 4 is a full wall, so (5, 0) can't be reached from the start, while the block in the
  // middle leaves two ways round. The graph must stand before the agent, which is built from it
  // and sees later changes to it.
  GridGraph _graph = GridOf({"....#.", ".##.#.", "....#."});
  PathAgent _agent{_graph};
  std::vector<bool> _errors;
};

TEST_F(PathAgentTest, AnswersOnlyItsLastRequestOnALaterFrame) {
  _agent.SearchPath(At({5, 0}));
  // The first target can't be reached and would answer with an error, so a single `false` shows
  // that only the second was answered.
  _agent.SearchPath(At({3, 2}));
  _agent.Step(FrameClock::DeltaTime());
  EXPECT_TRUE(_errors.empty());
  Run(120);
  EXPECT_THAT(_errors, ElementsAre(false));
  EXPECT_TRUE(_agent.HasReachedEndOfPath());
  EXPECT_EQ(_agent.Position(), At({3, 2}));
}

TEST_F(PathAgentTest, KeepsItsPathWhenASearchFails) {
  _agent.SearchPath(At({3, 0}));
  Run(5);
  _agent.SearchPath(At({5, 0}));
  Run(120);
  EXPECT_THAT(_errors, ElementsAre(false, true));
  EXPECT_EQ(_agent.Position(), At({3, 0}));
}

TEST_F(PathAgentTest, SearchesAgainAfterATeleportAndWhenItsWayIsBlocked) {
  _agent.SearchPath(At({3, 0}));
  Run(2);
  // The straight way along row 0 is now closed, which leaves the one by row 2. One request thus
  // gets three answers: the first, one after the block and one after the teleport.
  _graph.SetWalkable({2, 0}, false);
  Run(30);
  _agent.Teleport(At({1, 2}));
  Run(90);
  EXPECT_THAT(_errors, ElementsAre(false, false, false));
  EXPECT_EQ(_agent.Position(), At({3, 0}));
}

TEST_F(PathAgentTest, AGivenPathReplacesAPendingSearch) {
  _agent.SearchPath(At({3, 0}));
  // Had the pending search still been answered, there would be a second entry, or the agent would
  // end at (3, 0).
  _agent.SetPath({{0, 0}, {0, 1}, {0, 2}});
  Run(120);
  EXPECT_THAT(_errors, ElementsAre(false));
  EXPECT_EQ(_agent.Position(), At({0, 2}));
}

TEST(Contour, CoversAboutAsMuchAsItsCellsDo) {
  const CellBounds bounds{{-10, -10}, {20, 20}};
  const CellField field(bounds, [](Cell cell) { return CellBounds{{-6, -6}, {12, 12}}.Contains(cell); }, 1);
  const Vec2 size(16, 8);
  const auto areaOf = [&](const ContourMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Indices[i + n]].Fraction * size; };
      // The area is signed, so a triangle wound the other way would take away from the sum instead
      // of adding to it.
      area += glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
  };
  // 12 by 12 cells, each a diamond of 1 * 0.5 / 2 = 0.25, make 36 units, in a shape 12 wide and 6
  // high that fits within the box of 16 by 8.
  constexpr float CellsArea = 144 * 0.25f;
  ContourStack stack(size);
  EXPECT_TRUE(stack.Trace(field, {30, 0}, 0.49f, 0.51f, true).Indices.empty());
  EXPECT_NEAR(areaOf(stack.Trace(field, -size / 2.0f, 0.49f, 0.51f, false)), CellsArea, 1.5f);
  const float shape = areaOf(stack.Trace(field, -size / 2.0f, 0.49f, 0.51f, true));
  EXPECT_NEAR(shape, CellsArea, 1.5f) << "a shape that is not solid hides nothing";

  // What lies beneath leaves no gap, and overlaps the shape only along its edge.
  const float overlap = shape + areaOf(stack.TraceRest()) - size.x * size.y;
  EXPECT_GT(overlap, 0);
  EXPECT_LT(overlap, CellsArea / 5);
  // This box lies wholly inside the shape, so its four corners are enough.
  EXPECT_EQ(ContourStack(Vec2(1)).Trace(field, Vec2(-0.5f), 0.49f, 0.51f, true).Vertices.size(), 4u);
}

// Each point of the box shows either the opaque part of a shape or what lies beneath it, what lies beneath is drawn
// under the opaque part of a shape hardly at all, and where it shows, its alpha is what it would be alone: on the
// squares of a cell's quarter, and on the coarser ones of its half that the ground is traced on where it is drawn
// small.
TEST(Contour, WhatLiesBeneathFillsWhatTheShapesLeaveAndLittleElse) {
  const CellBounds bounds{{-10, -10}, {20, 20}};
  const CellField round(bounds, [](Cell cell) { return cell.x * cell.x + cell.y * cell.y < 30; }, 2);
  const CellField wide(bounds, [](Cell cell) { return cell.x + 2 * cell.y < 9; }, 2);
  const Vec2 size(8, 4), corner(-4, -2);
  std::vector<size_t> triangles;
  // The finer squares go first: the last check compares the two counts by their place.
  for (const int squares : {ContourStack::SquaresPerCell, ContourStack::SquaresPerCell / 2}) {
    SCOPED_TRACE(fmt::format("{} squares a cell", squares));
    ContourStack stack(size, squares);
    // Order matters: each solid shape hides what is traced after it, and the rest comes last.
    // `alone` gets a stack of its own, so that nothing hides any of it.
    const ContourMesh top = stack.Trace(round, corner, 0.49f, 0.505f, true);
    const ContourMesh middle = stack.Trace(wide, corner, 0.3f, 0.39f, true);
    const ContourMesh rest = stack.TraceRest();
    const ContourMesh alone = ContourStack(size, squares).Trace(wide, corner, 0.3f, 0.39f, true);
    triangles.push_back((top.Indices.size() + middle.Indices.size() + rest.Indices.size()) / 3);

    // The alpha of the mesh at a point, from the first triangle that holds it; of those wholly opaque when asked.
    const auto alphaAt = [&](const ContourMesh& mesh, Vec2 point, bool isOpaque = false) -> std::optional<float> {
      for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto& a = mesh.Vertices[mesh.Indices[i]];
        const auto& b = mesh.Vertices[mesh.Indices[i + 1]];
        const auto& c = mesh.Vertices[mesh.Indices[i + 2]];
        if (isOpaque && std::min({a.Alpha, b.Alpha, c.Alpha}) < 1) continue;
        const auto doubled = [](Vec2 from, Vec2 to, Vec2 at) {
          return glm::determinant(glm::mat2(to - from, at - from));
        };
        const float whole = doubled(a.Fraction, b.Fraction, c.Fraction);
        if (whole == 0) continue;
        // Each weight is the area opposite a corner over the whole. Dividing by the signed whole
        // makes the weights positive inside for either winding, and a triangle without area was
        // skipped before it could divide by zero.
        const float wa = doubled(b.Fraction, c.Fraction, point) / whole,
                    wb = doubled(c.Fraction, a.Fraction, point) / whole;
        const float wc = 1 - wa - wb;
        if (wa >= 0 && wb >= 0 && wc >= 0) return wa * a.Alpha + wb * b.Alpha + wc * c.Alpha;
      }
      return std::nullopt;
    };
    int gaps = 0, twice = 0, opaque = 0, rising = 0, changed = 0;
    constexpr int Steps = 200;
    for (int y = 0; y < Steps; ++y) {
      for (int x = 0; x < Steps; ++x) {
        // The shift keeps samples off the box's edge: they run from 0.00185 to 0.99685.
        const Vec2 point = (Vec2(x, y) + 0.37f) / static_cast<float>(Steps);
        const bool isOverTop = alphaAt(top, point, true).has_value();
        const bool isCovered = isOverTop || alphaAt(middle, point, true);
        const bool isBeneath = alphaAt(rest, point).has_value();
        gaps += !isCovered && !isBeneath;
        opaque += isCovered;
        // A point can count twice here: once for the rest under something opaque, once for any
        // part of the middle under the top, even a clear one.
        twice += (isCovered && isBeneath) + (isOverTop && alphaAt(middle, point));
        if (isOverTop) continue;
        // No triangle counts as alpha 0, so a mesh may leave out what is wholly clear.
        const auto shown = alphaAt(middle, point), itself = alphaAt(alone, point);
        rising += itself && *itself > 0 && *itself < 1;
        changed += std::abs(shown.value_or(0) - itself.value_or(0)) > 1e-3f;
      }
    }
    EXPECT_EQ(gaps, 0);
    // This and the check of `rising` keep the others from passing on nothing: there must be opaque
    // ground, and points on a half-clear edge to compare.
    EXPECT_GT(opaque, Steps * Steps / 4);
    EXPECT_LT(twice, opaque / 100) << twice << " of " << opaque;
    EXPECT_GT(rising, 100);
    EXPECT_EQ(changed, 0);
  }
  EXPECT_LT(triangles[1], triangles[0] * 2 / 3) << "the coarser squares take fewer triangles";
}

class TiledMapTest : public Testing::ServicesFixture {
 protected:
  // A valid map, in which `from` is replaced.
  TiledMap Load(const std::string& from = "", const std::string& to = "") {
    // The line breaks count, as the fault test expects line numbers. Less the first id 5, entry 5
    // is tile 0; 2147483655 is 2^31 + 7, and without that top bit, a flip flag in this format, it
    // is tile 2.
    std::string text = R"(<map orientation="isometric" width="3" height="2">
      <properties><property name="min_x" value="-1"/><property name="min_y" value="10"/></properties>
      <tileset firstgid="5"><tile id="0" type="a"/><tile id="2" class="b"/></tileset>
      <layer name="ground"><data encoding="csv">5,0,0,
        0,0,2147483655</data></layer></map>)";
    // Only the first match is replaced; a `from` that is not in the text throws, and an empty one
    // changes nothing. The stream is a temporary, so the file is closed before it is loaded.
    std::ofstream(Directory() / "map.tmx") << text.replace(text.find(from), from.size(), to);
    return TiledMap::Load(Directory() / "map.tmx");
  }
};

TEST_F(TiledMapTest, CountsCellsBackFromTheLastRowAndColumn) {
  const Tilemap ground = Load().GetLayer("ground");
  // Rows run along x and columns along y, both backwards: the first entry is at x = -1 + 1 = 0 and
  // y = 10 + 2 = 12, the last at the minimum (-1, 10).
  EXPECT_EQ(ground.GetBounds().Size, (Cell{2, 3}));
  EXPECT_EQ(ground.GetTile({0, 12}), "a");
  EXPECT_EQ(ground.GetTile({-1, 10}), "b");
  EXPECT_FALSE(ground.HasTile({0, 11}));
}

TEST_F(TiledMapTest, NamesTheLineAndTheReasonOfAFault) {
  // Text to replace, its replacement, and part of the message. Tile 6 would be id 1, which the
  // tileset lacks; entries count from 1; a missing property is reported at the map's own line.
  const std::array<std::string, 3> cases[] = {
      {"5,0,0", "5,0", "map.tmx:4: the layer has 5 cells"},
      {"5,0,0", "6,0,0", "map.tmx:4: tile 6 at (0, 12)"},
      {"5,0,0", "5,x,0", "map.tmx:4: entry 2"},
      {"min_y", "other", "map.tmx:1: the property min_y"},
      {"\"-1\"", "\"west\"", "map.tmx:2: value=\"west\""},
      {"width=\"3\"", "width=\"99999\"", "map.tmx:1: width and height"},
      {"</tileset>", "</tiles>", "map.tmx:3: "},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Load(fault[0], fault[1]); }, ThrowsMessage<ContentError>(HasSubstr(fault[2])));
  }
}

}  // namespace
}  // namespace Hearth::Engine
