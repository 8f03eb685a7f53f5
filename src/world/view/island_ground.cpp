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
constexpr int SurfStepFrames = 2;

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

// A triangle of the ground that reaches under the fog is cut on a grid of squares this wide, so that the pieces wholly
// under it can be left out.
constexpr float CutSize = 0.5f;

// The part of a convex polygon inside the box.
std::vector<Vec2> ClippedTo(std::vector<Vec2> polygon, const Bounds& box) {
  for (int axis = 0; axis < 2; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      const float limit = side > 0 ? box.Min[axis] : box.Max[axis];
      std::vector<Vec2> kept;
      for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
      }
      polygon = std::move(kept);
    }
  }
  return polygon;
}

// The vertex at those weights of a triangle's three.
DrawList::Vertex Mixed(const std::vector<DrawList::Vertex>& vertices, const int* corners, glm::vec3 weights) {
  DrawList::Vertex mixed{Vec2(0), {}, Vec2(0)};
  glm::vec4 tint(0);
  for (int k = 0; k < 3; ++k) {
    const DrawList::Vertex& corner = vertices[corners[k]];
    mixed.Position += weights[k] * corner.Position;
    mixed.Uv += weights[k] * corner.Uv;
    tint += weights[k] * glm::vec4(corner.Tint[0], corner.Tint[1], corner.Tint[2], corner.Tint[3]);
  }
  for (int k = 0; k < 4; ++k) mixed.Tint[k] = static_cast<uint8_t>(std::clamp(std::round(tint[k]), 0.0f, 255.0f));
  return mixed;
}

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
  for (auto& patches : _patches) patches.clear();
  _landBounds = BoundsOfLand(layout);
}

std::vector<IslandGround::Mesh>& IslandGround::Patch(Cell patch, bool isCoarse) {
  const auto [entry, isNew] = _patches[isCoarse ? 1 : 0].try_emplace(patch, _coats.size());
  std::vector<Mesh>& meshes = entry->second;
  if (!isNew) return meshes;

  const Vec2 corner = Vec2(patch.x, patch.y) * PatchSize;
  ContourStack stack{Vec2(PatchSize), isCoarse ? ContourStack::SquaresPerCell / 2 : ContourStack::SquaresPerCell};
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

IslandGround::Piece IslandGround::InSight(Mesh& mesh, const CoverGrid& cover, const Affine& world) {
  const auto shown = [&mesh] {
    return mesh.IsAllShown ? Piece{mesh.Vertices, mesh.Indices} : Piece{mesh.ShownVertices, mesh.Shown};
  };
  if (mesh.CheckedAt == cover.Version() || mesh.Vertices.empty()) return shown();
  if (mesh.CheckedAt && !cover.HasChangedSince(*mesh.CheckedAt, world.Apply(mesh.Box))) {
    mesh.CheckedAt = cover.Version();
    return shown();
  }
  mesh.CheckedAt = cover.Version();
  mesh.IsAllShown = true;
  mesh.Shown.clear();
  mesh.ShownVertices.clear();
  if (!cover.CoversAny(world.Apply(mesh.Box))) return shown();

  mesh.ShownVertices = mesh.Vertices;
  const auto placed = [&](int index) { return world.Apply(mesh.Vertices[index].Position); };
  std::vector<Vec2> piece;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const int* corners = &mesh.Indices[i];
    const Vec2 a = placed(corners[0]), b = placed(corners[1]), c = placed(corners[2]);
    const Bounds box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    if (cover.Covers(box)) {
      mesh.IsAllShown = false;
      continue;
    }
    const glm::ivec2 low(glm::floor(box.Min / CutSize)), high(glm::ceil(box.Max / CutSize));
    if (!cover.CoversAny(box) || high - low == glm::ivec2(1)) {
      mesh.Shown.insert(mesh.Shown.end(), corners, corners + 3);
      continue;
    }
    // Cut on the grid, and the pieces under the cover left out; the others are the triangle's, their corners mixed
    // from its own as the rasteriser would mix them.
    const size_t firstShown = mesh.Shown.size(), firstVertex = mesh.ShownVertices.size();
    bool isCut = false;
    const float doubled = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        const Bounds cell{Vec2(x, y) * CutSize, Vec2(x + 1, y + 1) * CutSize};
        piece = ClippedTo({a, b, c}, cell);
        if (piece.size() < 3) continue;
        Bounds reach{piece.front(), piece.front()};
        for (const Vec2 corner : piece) reach = reach.Union({corner, corner});
        if (cover.Covers(reach)) {
          isCut = true;
          continue;
        }
        const int first = static_cast<int>(mesh.ShownVertices.size());
        for (const Vec2 at : piece) {
          const float wb = ((at.x - a.x) * (c.y - a.y) - (at.y - a.y) * (c.x - a.x)) / doubled;
          const float wc = ((b.x - a.x) * (at.y - a.y) - (b.y - a.y) * (at.x - a.x)) / doubled;
          mesh.ShownVertices.push_back(Mixed(mesh.Vertices, corners, {1 - wb - wc, wb, wc}));
        }
        for (int k = 2; k < static_cast<int>(piece.size()); ++k)
          mesh.Shown.insert(mesh.Shown.end(), {first, first + k - 1, first + k});
      }
    }
    if (isCut) {
      mesh.IsAllShown = false;
    } else {
      mesh.Shown.resize(firstShown);
      mesh.ShownVertices.resize(firstVertex);
      mesh.Shown.insert(mesh.Shown.end(), corners, corners + 3);
    }
  }
  // Only what lies under the fog keeps a copy.
  if (mesh.IsAllShown) {
    mesh.Shown = {};
    mesh.ShownVertices = {};
  } else {
    // Of the vertices only those that the triangles in sight use are kept.
    std::vector<int> kept(mesh.ShownVertices.size(), -1);
    std::vector<DrawList::Vertex> used;
    for (int& index : mesh.Shown) {
      if (kept[index] < 0) {
        kept[index] = static_cast<int>(used.size());
        used.push_back(mesh.ShownVertices[index]);
      }
      index = kept[index];
    }
    used.shrink_to_fit();
    mesh.ShownVertices = std::move(used);
    mesh.Shown.shrink_to_fit();
  }
  return shown();
}

void IslandGround::Draw(DrawList& list) {
  const Bounds view = ViewCamera::Main().VisibleBounds();
  const Cell first = PatchAt(view.Min);
  // Where the ground is drawn from its half-size copy, as at the widest zoom, a square twice as wide is still under 40
  // pixels of the screen: its edges look the same traced on those, with half the triangles along them, which is what
  // the rasteriser pays for most at that zoom.
  const bool isCoarse = list.Current.IsHalfSize.value_or(false);
  std::vector<std::vector<Mesh>*> patches;
  for (const Cell patch : CellBounds{first, PatchAt(view.Max) - first + Cell{1, 1}}.Cells()) {
    patches.push_back(&Patch(patch, isCoarse));
  }
  // The surf's tint is shown as it was on the last even frame, with the interface's slow motions: at its fastest a
  // pixel of it changes by a level a step.
  const int64_t frame = FrameClock::FrameCount() / SurfStepFrames * SurfStepFrames;
  const double shown = static_cast<double>(frame) / FrameClock::StepsPerSecond;
  const auto surf = static_cast<float>(0.6 + 0.4 * std::sin(shown * SurfFrequency));

  const CoverGrid* cover = list.Cover;
  const ScreenCover* overlaid = list.Overlaid;
  const Affine& world = GetNode().WorldTransform();
  for (size_t i = 0; i < _coats.size(); ++i) {
    list.Current.Tint.A = _coats[i].IsSurf ? surf : 1;
    for (auto* patch : patches) {
      Mesh& mesh = (*patch)[i];
      // What the screen's opaque cores hide wholly is not drawn.
      if (mesh.Indices.empty()) continue;
      const ScreenCover* under = nullptr;
      if (overlaid) {
        const Bounds onScreen = list.Current.Transform.Apply(mesh.Box);
        if (overlaid->Covers(onScreen)) continue;
        if (overlaid->MayCoverAny(onScreen)) under = overlaid;
      }
      const auto [vertices, indices] = cover ? InSight(mesh, *cover, world) : Piece{mesh.Vertices, mesh.Indices};
      list.DrawVertices(*_coats[i].Texture->Page, vertices, indices, under);
    }
  }
}

}  // namespace Game::Scripts::Manager
