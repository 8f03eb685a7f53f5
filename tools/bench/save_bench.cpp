// How long a save pass holds up its frame on a crowded island, from encoding to the commit on disk.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

class CrowdedGame : public GameFixture {
 public:
  CrowdedGame() {
    constexpr int Objects = 1500;
    constexpr int FirstObstacle = 30000000;
    constexpr int ObstacleKinds = 40;
    const CellBounds bounds{{-32, -32}, {64, 64}};
    _islands[HomeIsland] = FlatIsland(bounds);
    Reopen();
    Start();
    std::vector<Cell> cells = bounds.Cells();
    Random::Shuffle(cells);
    for (const Cell cell : std::span(cells).first(Objects)) {
      Map::CurrentIsland::State()->AddMapObject(FirstObstacle + Random::Range(0, ObstacleKinds), cell);
    }
  }

  bool Save() { return Await(Singleton::Of<SnapshotService>().ForceSave()); }

 private:
  void TestBody() override {}
};

void SavePass(benchmark::State& state) {
  CrowdedGame game;
  for (auto _ : state) {
    // An identical document would spare the database its write.
    Map::CurrentIsland::State()->UpdateCharacterPosition(1, {Random::Range(-32, 32), Random::Range(-32, 32)});
    if (!game.Save()) state.SkipWithError("the pass failed");
  }
}
BENCHMARK(SavePass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace Hearth::Testing
