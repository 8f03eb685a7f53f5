// One frame's update and draw list for a crowded island under a panning camera. Rasterising is not included.
#include <benchmark/benchmark.h>

#include "engine/animation/rig_renderer.h"
#include "engine/core/singleton.h"
#include "engine/host/engine_components.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/tilemap/cell_bounds.h"
#include "engine/time/clocks.h"
#include "engine/ui/label.h"

namespace {

using namespace Hearth::Engine;

// The field has 80 * 75 = 6000 cells with a sprite on each. A rig on every 150th makes 40 rigs,
// and a text on every 400th makes 15.
constexpr int Columns = 80, Rows = 75;
constexpr int CellsPerRig = 150, CellsPerText = 400, Counters = 6;

// Sprites and rigs share a layer, so the sorting order that Place sets decides between them; texts
// have a layer of their own.
constexpr const char* Pieces = R"(<templates>
  <template address="bench_sprite"><SpriteRenderer layer="Building + Obstacle + Character"/></template>
  <template address="bench_rig"><RigRenderer layer="Building + Obstacle + Character" skin="1" clip="walk"/></template>
  <template address="bench_text"><TextRenderer layer="World UI" text="12m 30s" outline="4"/></template>
  <template address="bench_hud"><Canvas><Rect name="counters" anchor="top" layout="row" gap="20"/></Canvas></template>
  <template address="bench_counter">
    <Image sprite="kit/pill" w="260" h="70">
      <Image sprite="atlas_money/2" size="80" anchor="left"/>
      <Label text="1,250" outline="4" w="160" h="60"/>
    </Image>
  </template>
</templates>)";

template <class T>
T& Place(std::string_view address, Vec2 position) {
  T& drawable = Templates::Instantiate<T>(address, Scene::Root());
  drawable.GetNode().SetLocalPosition(position);
  // A lower position gets a higher order: y = 1.5 gives -150 and y = -1.5 gives 150.
  drawable.SetSortingOrder(TruncateToInt(-100 * position.y));
  return drawable;
}

std::vector<SpriteRenderer*> BuildField() {
  const std::vector<const Sprite*> pictures = Sprites::InAtlas("atlas_map_obstacle");
  std::vector<SpriteRenderer*> sprites;
  for (int cell = 0; cell < Columns * Rows; ++cell) {
    // Centres the field on the origin: columns run from -40 to 39 and rows from -37 to 37.
    const Vec2 position = GridToWorld(Vec2(cell % Columns - Columns / 2, cell / Columns - Rows / 2));
    sprites.push_back(&Place<SpriteRenderer>("bench_sprite", position));
    sprites.back()->SetSprite(pictures[cell % pictures.size()]);
    if (cell % CellsPerRig == 0) Place<RigRenderer>("bench_rig", position);
    // The offset of 40 puts the texts in the middle column and never on the cell of a rig.
    if (cell % CellsPerText == Columns / 2) Place<Drawable>("bench_text", position);
  }
  return sprites;
}

// Returns the label of one counter.
Label& BuildHud() {
  Node& counters = *Templates::Instantiate("bench_hud", Scene::Root()).Find("counters");
  for (int i = 0; i < Counters; ++i) Templates::Instantiate("bench_counter", counters);
  return *counters.GetInChildren<Label>();
}

void PanCrowdedIsland(benchmark::State& state) {
  RegisterEngineComponents();
  // Must come before BuildField and BuildHud, which instantiate these templates by address.
  Templates::AddSource("bench.xml", Pieces);
  const std::vector<SpriteRenderer*> sprites = BuildField();
  Label& counter = BuildHud();
  ViewCamera& camera = ViewCamera::Main();
  camera.HalfHeight = 7.1f;

  DrawList list;
  size_t drawCalls = 0;
  for (auto _ : state) {
    const auto time = static_cast<float>(FrameClock::Time());
    // The camera circles the origin at a radius of 3, so the set of visible drawables keeps
    // changing.
    camera.Position = Vec2(std::sin(time), std::cos(time)) * 3.0f;
    counter.SetNumber(FrameClock::FrameCount());
    Scene::Step();
    DrawScene(list);
    // Keeps the highest count of all frames, since the batches vary with the camera.
    drawCalls = std::max(drawCalls, list.Batches().size());
  }
  state.counters["draw_calls"] = drawCalls;
  // Counted once, outside the timed loop, for the camera's last position. The bounds are
  // dereferenced unchecked, which relies on BuildField having given each sprite a picture.
  state.counters["sprites_in_view"] = std::ranges::count_if(sprites, [&](const SpriteRenderer* sprite) {
    return sprite->GetNode().WorldTransform().Apply(*sprite->LocalBounds()).Overlaps(camera.VisibleBounds());
  });
  // Comes last, because the count above still reads the sprites and the camera.
  Singleton::Reset();
}
BENCHMARK(PanCrowdedIsland)->Unit(benchmark::kMillisecond);

}  // namespace
