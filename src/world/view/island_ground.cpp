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

using Triangle = std::array<Vec2, 3>;

// Whether two triangles share more than a side or a corner. A hair of overlap counts: a pixel's centre may lie in it.
bool AreOverlapping(const Triangle& a, const Triangle& b) {
  // Of a patch, far less than the hair by which a coat reaches under the one above it, far more than the rounding of
  // two sides traced along the same line.
  constexpr float Touching = 1e-6f;
  for (const Triangle* triangle : {&a, &b}) {
    for (size_t k = 0; k < 3; ++k) {
      const Vec2 side = (*triangle)[(k + 1) % 3] - (*triangle)[k];
      const Vec2 normal(-side.y, side.x);
      const float margin = Touching * glm::length(normal);
      if (margin == 0) continue;
      const auto along = [&](const Triangle& of) {
        const float x = glm::dot(normal, of[0]), y = glm::dot(normal, of[1]), z = glm::dot(normal, of[2]);
        return std::pair{std::min(x, std::min(y, z)), std::max(x, std::max(y, z))};
      };
      const auto [lowA, highA] = along(a);
      const auto [lowB, highB] = along(b);
      if (highA <= lowB + margin || highB <= lowA + margin) return false;
    }
  }
  return true;
}

// Triangles in the fractions of a patch, found by the squares of a grid that their boxes reach.
class Triangles {
 public:
  void Add(const Triangle& triangle) {
    const auto [low, high] = SquaresOf(triangle);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) _squares[y * Side + x].push_back(static_cast<int>(_triangles.size()));
    }
    _triangles.push_back(triangle);
  }

  bool AnyOverlaps(const Triangle& triangle) const {
    const auto [low, high] = SquaresOf(triangle);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        for (const int other : _squares[y * Side + x]) {
          if (AreOverlapping(triangle, _triangles[other])) return true;
        }
      }
    }
    return false;
  }

 private:
  static constexpr int Side = 16;

  static std::pair<glm::ivec2, glm::ivec2> SquaresOf(const Triangle& triangle) {
    const auto square = [](Vec2 at) { return glm::clamp(glm::ivec2(glm::floor(at * float(Side))), 0, Side - 1); };
    return {square(glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - Vec2(1e-5f)),
            square(glm::max(triangle[0], glm::max(triangle[1], triangle[2])) + Vec2(1e-5f))};
  }

  std::vector<Triangle> _triangles;
  std::array<std::vector<int>, Side * Side> _squares;
};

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
  const size_t coats = _coats.size();
  const auto [entry, isNew] = _patches[isCoarse ? 1 : 0].try_emplace(patch, 2 * coats);
  std::vector<Mesh>& meshes = entry->second;
  if (!isNew) return meshes;

  const Vec2 corner = Vec2(patch.x, patch.y) * PatchSize;
  ContourStack stack{Vec2(PatchSize), isCoarse ? ContourStack::SquaresPerCell / 2 : ContourStack::SquaresPerCell};
  std::vector<ContourMesh> traced(coats);
  for (size_t i = coats; i-- > 0;) {
    const Coat& coat = _coats[i];
    traced[i] = coat.Field
                    ? stack.Trace(*coat.Field, corner + Vec2(0, coat.Drop), coat.Clear, coat.Opaque, coat.Tint.A == 1)
                    : stack.TraceRest();
  }

  // From the bottom up, as they are drawn: an opaque triangle may be drawn before all that is blended, unblended, where
  // nothing blended before it in the coats' order reaches under it, nor any opaque triangle kept in that order.
  Triangles keptInOrder;
  std::vector<int> fills, rest;
  for (size_t i = 0; i < coats; ++i) {
    const Coat& coat = _coats[i];
    const ContourMesh& contour = traced[i];
    const bool isOpaque = coat.Tint.A == 1 && !coat.IsSurf;
    fills.clear();
    rest.clear();
    for (size_t k = 0; k < contour.Indices.size(); k += 3) {
      const int* at = &contour.Indices[k];
      const Triangle triangle{contour.Vertices[at[0]].Fraction, contour.Vertices[at[1]].Fraction,
                              contour.Vertices[at[2]].Fraction};
      const bool isFill = isOpaque && contour.Vertices[at[0]].Alpha == 1 && contour.Vertices[at[1]].Alpha == 1 &&
                          contour.Vertices[at[2]].Alpha == 1 && !keptInOrder.AnyOverlaps(triangle);
      (isFill ? fills : rest).insert((isFill ? fills : rest).end(), at, at + 3);
      if (!isFill) keptInOrder.Add(triangle);
    }
    for (auto [mesh, indices] : {std::pair{&meshes[i], &rest}, std::pair{&meshes[coats + i], &fills}}) {
      // Patches are kept for as long as the island is shown, so they hold only the vertices that they use, and no
      // spare room.
      std::vector<int> kept(contour.Vertices.size(), -1);
      for (const int index : *indices) {
        if (kept[index] >= 0) continue;
        kept[index] = static_cast<int>(mesh->Vertices.size());
        const auto& [fraction, alpha] = contour.Vertices[index];
        mesh->Vertices.push_back({corner + fraction * PatchSize,
                                  DrawList::TintOf(coat.Tint.WithAlpha(coat.Tint.A * alpha)),
                                  coat.Texture->Uv.At(fraction)});
      }
      mesh->Vertices.shrink_to_fit();
      mesh->Indices.reserve(indices->size());
      for (const int index : *indices) mesh->Indices.push_back(kept[index]);
      for (const auto& vertex : mesh->Vertices) {
        mesh->Box = &vertex == mesh->Vertices.data() ? Bounds{vertex.Position, vertex.Position}
                                                     : mesh->Box.Union({vertex.Position, vertex.Position});
      }
    }
  }
  return meshes;
}

bool IslandGround::CutUnderCover(Mesh& mesh, const CoverGrid& cover, const int* corners,
                                 const std::array<Vec2, 3>& placed, glm::ivec2 low, glm::ivec2 high,
                                 std::vector<Vec2>& piece) {
  // The pieces that show are the triangle's, their corners mixed from its own as the rasteriser would mix them.
  const Vec2 a = placed[0], b = placed[1], c = placed[2];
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
  if (!isCut) {
    mesh.Shown.resize(firstShown);
    mesh.ShownVertices.resize(firstVertex);
  }
  return isCut;
}

void IslandGround::KeepInSight(Mesh& mesh) {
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
    // Cut on the grid, and the pieces under the cover left out.
    if (CutUnderCover(mesh, cover, corners, {a, b, c}, low, high, piece)) {
      mesh.IsAllShown = false;
    } else {
      mesh.Shown.insert(mesh.Shown.end(), corners, corners + 3);
    }
  }
  KeepInSight(mesh);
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
  const size_t coats = _coats.size();
  const auto draw = [&](size_t coat, size_t at) {
    for (auto* patch : patches) {
      Mesh& mesh = (*patch)[at];
      // What the screen's opaque cores hide wholly is not drawn.
      if (mesh.Indices.empty()) continue;
      const ScreenCover* under = nullptr;
      if (overlaid) {
        const Bounds onScreen = list.Current.Transform.Apply(mesh.Box);
        if (overlaid->Covers(onScreen)) continue;
        if (overlaid->MayCoverAny(onScreen)) under = overlaid;
      }
      const auto [vertices, indices] = cover ? InSight(mesh, *cover, world) : Piece{mesh.Vertices, mesh.Indices};
      list.DrawVertices(*_coats[coat].Texture->Page, vertices, indices, under);
    }
  };
  // The opaque fills first, unblended, then all the rest over them.
  list.Current.Tint.A = 1;
  list.Current.IsOpaque = true;
  for (size_t i = 0; i < coats; ++i) draw(i, coats + i);
  list.Current.IsOpaque = false;
  for (size_t i = 0; i < coats; ++i) {
    list.Current.Tint.A = _coats[i].IsSurf ? surf : 1;
    draw(i, i);
  }
}

}  // namespace Game::Scripts::Manager
