#include "world/view/island_ground.h"

#include <algorithm>
#include <optional>

#include "engine/render/view.h"
#include "engine/time/clocks.h"
#include "world/domain/scriptable_map_data.h"
#include "world/domain/tile_rules.h"

namespace Game::Scripts::Manager {
namespace {

// World units; a ground texture is 256 pixels wide.
constexpr float PatchSize = 2;
// The rise of a field over which an edge goes from clear to opaque: about two pixels.
constexpr float Edge = 0.015f;
// Radians a second.
constexpr double SurfFrequency = 1.3;

enum class Look { Water, Sand, Grass, Path };

Look LookOf(const Map::ScriptableMapData& layout, Cell cell) {
  const std::string_view paint = layout.paint.GetTile(cell);
  if (paint == "water") return Look::Water;
  if (paint == "sand") return Look::Sand;
  if (paint == "grass") return Look::Grass;
  if (paint == "path") return Look::Path;

  const std::string_view ground = layout.ground.GetTile(cell);
  if (TileUtils::IsBuildable(ground)) return Look::Grass;
  return TileUtils::IsWalkable(ground) ? Look::Sand : Look::Water;
}

Bounds BoundsOfLand(const Map::ScriptableMapData& layout) {
  const CellBounds& bounds = layout.ground.GetBounds();
  std::optional<Bounds> land;
  for (const Cell cell : bounds.Cells()) {
    if (LookOf(layout, cell) == Look::Water) continue;
    const Bounds box = Bounds::Around(bounds.CellCenter(cell), CellSize);
    land = box.Union(land.value_or(box));
  }
  return land.value_or(Bounds{});
}

Cell PatchAt(Vec2 position) { return {FloorToInt(position.x / PatchSize), FloorToInt(position.y / PatchSize)}; }

}  // namespace

void IslandGround::Show(const Map::ScriptableMapData& layout) {
  const auto texture = [&](std::string_view name) {
    return &Sprites::Get(fmt::format("ground/{}_{}", layout.palette, name));
  };
  // Each look lies on those before it: a path is on grass, and grass on sand.
  const auto field = [&](Look lowest, int smoothing) {
    return std::make_shared<const CellField>(
        layout.ground.GetBounds(), [&](Cell cell) { return LookOf(layout, cell) >= lowest; }, smoothing);
  };
  const auto shallows = field(Look::Sand, 18);
  const auto land = field(Look::Sand, 2);
  const auto grass = field(Look::Grass, 2);
  const auto path = field(Look::Path, 1);
  const Sprite* white = &Sprites::White();

  _coats = {
      {texture("sea")},
      {texture("shallows"), {}, shallows, 0.004f, 0.2f},
      {white, Color::White().WithAlpha(0.45f), land, 0.16f, 0.16f + Edge, 0.08f, true},
      {white, Color::White().WithAlpha(0.9f), land, 0.34f, 0.34f + Edge, 0.08f},
      {texture("sand"), Color::Rgb(0xeddcc4), land, 0.43f, 0.43f + Edge, 0.07f},
      {texture("sand"), {}, land, 0.49f, 0.49f + Edge},
      {texture("grass"), Color::Rgb(0xadbfa8), grass, 0.56f, 0.56f + Edge, 0.09f},
      {texture("grass"), {}, grass, 0.56f, 0.56f + Edge},
      {texture("path"), Color::Rgb(0xe6dcc8), path, 0.32f, 0.39f},
      {texture("path"), {}, path, 0.4f, 0.4f + Edge},
  };
  _patches.clear();
  _landBounds = BoundsOfLand(layout);
}

std::vector<IslandGround::Mesh>& IslandGround::Patch(Cell patch) {
  const auto [entry, isNew] = _patches.try_emplace(patch, _coats.size());
  std::vector<Mesh>& meshes = entry->second;
  if (!isNew) return meshes;

  const Vec2 corner = Vec2(patch.x, patch.y) * PatchSize;
  ContourStack stack{Vec2(PatchSize)};
  for (size_t i = _coats.size(); i-- > 0;) {
    const Coat& coat = _coats[i];
    ContourMesh contour =
        coat.Field ? stack.Trace(*coat.Field, corner + Vec2(0, coat.Drop), coat.Clear, coat.Opaque, coat.Tint.A == 1)
                   : stack.TraceRest();
    // Patches are kept for as long as the island is shown, so they hold no spare room.
    meshes[i].Vertices.reserve(contour.Vertices.size());
    for (const auto& [fraction, alpha] : contour.Vertices) {
      meshes[i].Vertices.push_back({corner + fraction * PatchSize,
                                    DrawList::TintOf(coat.Tint.WithAlpha(coat.Tint.A * alpha)),
                                    coat.Texture->Uv.At(fraction)});
    }
    meshes[i].Indices = std::move(contour.Indices);
    meshes[i].Indices.shrink_to_fit();
    for (const auto& vertex : meshes[i].Vertices) {
      meshes[i].Box = &vertex == meshes[i].Vertices.data() ? Bounds{vertex.Position, vertex.Position}
                                                           : meshes[i].Box.Union({vertex.Position, vertex.Position});
    }
  }
  return meshes;
}

std::span<const int> IslandGround::InSight(Mesh& mesh, const CoverGrid& cover, const Affine& world) {
  if (mesh.Vertices.empty()) return mesh.Indices;
  const auto placed = [&](int index) { return world.Apply(mesh.Vertices[index].Position); };
  if (mesh.CheckedAt && !cover.HasChangedSince(*mesh.CheckedAt, world.Apply(mesh.Box))) {
    return mesh.IsAllShown ? mesh.Indices : mesh.Shown;
  }
  mesh.CheckedAt = cover.Version();
  mesh.Shown.clear();
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const Vec2 a = placed(mesh.Indices[i]), b = placed(mesh.Indices[i + 1]), c = placed(mesh.Indices[i + 2]);
    if (cover.Covers({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
    mesh.Shown.insert(mesh.Shown.end(), {mesh.Indices[i], mesh.Indices[i + 1], mesh.Indices[i + 2]});
  }
  mesh.IsAllShown = mesh.Shown.size() == mesh.Indices.size();
  // Only what lies under the fog keeps a copy.
  if (mesh.IsAllShown) mesh.Shown = {};
  return mesh.IsAllShown ? mesh.Indices : mesh.Shown;
}

void IslandGround::Draw(DrawList& list) {
  const Bounds view = ViewCamera::Main().VisibleBounds();
  const Cell first = PatchAt(view.Min);
  std::vector<std::vector<Mesh>*> patches;
  for (const Cell patch : CellBounds{first, PatchAt(view.Max) - first + Cell{1, 1}}.Cells()) {
    patches.push_back(&Patch(patch));
  }
  const auto surf = static_cast<float>(0.6 + 0.4 * std::sin(FrameClock::Time() * SurfFrequency));

  const CoverGrid* cover = CoverOver();
  const Affine& world = GetNode().WorldTransform();
  for (size_t i = 0; i < _coats.size(); ++i) {
    list.Current.Tint.A = _coats[i].IsSurf ? surf : 1;
    for (auto* patch : patches) {
      Mesh& mesh = (*patch)[i];
      list.DrawVertices(*_coats[i].Texture->Page, mesh.Vertices,
                        cover ? InSight(mesh, *cover, world) : std::span<const int>(mesh.Indices));
    }
  }
}

}  // namespace Game::Scripts::Manager
