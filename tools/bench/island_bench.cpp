// The two searches that a tap can start, at their worst on an island of 64 by 64 cells.
#include <benchmark/benchmark.h>

#include "support/game_fixture.h"
#include "support/island_sketch.h"
#include "world/domain/fog_service.h"

namespace Hearth::Testing {
namespace {

constexpr int Side = 64;

class FoggedIsland : public GameFixture {
 public:
  FoggedIsland() {
    _islands[HomeIsland] = SketchIsland(std::vector(Side, std::string(Side, 'f')));
    Start();
  }

 private:
  void TestBody() override {}
};

void FogOpeningOfAWholeIsland(benchmark::State& state) {
  const FoggedIsland game;
  const auto island = Map::CurrentIsland::State();
  const auto fog = island->FogOnTop;
  auto& service = Singleton::Of<Map::FogService>();
  for (auto _ : state) {
    state.PauseTiming();
    island->FogOnTop = fog;
    state.ResumeTiming();
    service.OpenFog({0, 0}, true);
    service.FinishPendingOpenings();
  }
  if (!island->FogOnTop.empty()) state.SkipWithError("the fog did not open");
}
BENCHMARK(FogOpeningOfAWholeIsland)->Unit(benchmark::kMillisecond);

// Every second row is a wall with a gap at alternate ends.
void LongestPath(benchmark::State& state) {
  GridGraph graph({{0, 0}, {Side, Side}});
  for (const Cell cell : graph.GetBounds().Cells()) {
    graph.SetWalkable(cell, cell.y % 2 == 0 || cell.x == (cell.y % 4 == 1 ? Side - 1 : 0));
  }
  size_t nodes = 0;
  for (auto _ : state) nodes = graph.FloodFrom({0, 0}).PathTo({0, Side - 1}).size();
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(LongestPath)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Hearth::Testing
