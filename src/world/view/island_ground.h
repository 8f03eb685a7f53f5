// Draws the sea and the land on it. The ground's cells are only logic; what is seen is their outline, smoothed.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/cover.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/tilemap/contour.h"
#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Map {
struct ScriptableMapData;
}

namespace Game::Scripts::Manager {

// Its node stands at the world's origin.
class IslandGround : public Drawable {
 public:
  void Show(const Map::ScriptableMapData& layout);
  // The box around all that is not water.
  const Bounds& LandBounds() const { return _landBounds; }

  void Draw(DrawList& list) override;

 private:
  // One coat of paint, over those before it.
  struct Coat {
    const Sprite* Texture;
    Color Tint;
    // Without a field the coat covers everything.
    std::shared_ptr<const CellField> Field;
    float Clear = 0;
    float Opaque = 1;
    // Shifted down, a coat shows as the side of the one above it.
    float Drop = 0;
    bool IsSurf = false;
  };

  // Made once, as the list takes them, so that a frame only places them.
  struct Mesh {
    std::vector<DrawList::Vertex> Vertices;
    std::vector<int> Indices;
    Bounds Box;
    // Where the cover over the ground hides some of it, what it leaves in sight, as of `CheckedAt`: the triangles, cut
    // where they reach under it.
    std::vector<DrawList::Vertex> ShownVertices;
    std::vector<int> Shown;
    bool IsAllShown = true;
    std::optional<uint64_t> CheckedAt;
  };

  // A texture does not repeat, so the world is cut into patches of its size. Each is traced when it is first seen, once
  // for each of the two sizes of square that it is traced on. A patch holds two meshes for each coat: first what is
  // blended, in the coats' order (the edges, and the opaque triangles that overlap what is blended before them), then
  // the opaque triangles that overlap nothing blended before them, which are drawn before all of the first, unblended:
  // the same pixels, for less of the rasteriser's work.
  std::vector<Mesh>& Patch(Cell patch, bool isCoarse);
  // What of the mesh is not wholly under the cover, in the world as `world` places it.
  using Piece = std::pair<std::span<const DrawList::Vertex>, std::span<const int>>;
  static Piece InSight(Mesh& mesh, const CoverGrid& cover, const Affine& world);
  // Adds to what the mesh shows the pieces of the triangle of these corners, placed as `placed`, that the cover does
  // not hide, cut on the grid between the cells `low` and `high`; returns whether the cover hid any, and where it hid
  // none leaves what the mesh shows as it was. `piece` is room for the cut.
  static bool CutUnderCover(Mesh& mesh, const CoverGrid& cover, const int* corners, const std::array<Vec2, 3>& placed,
                            glm::ivec2 low, glm::ivec2 high, std::vector<Vec2>& piece);
  // Keeps a copy of what the mesh shows only where the cover hides some of it, with only the vertices that it uses.
  static void KeepInSight(Mesh& mesh);

  std::vector<Coat> _coats;
  // Fine, then coarse.
  std::array<std::unordered_map<Cell, std::vector<Mesh>>, 2> _patches;
  Bounds _landBounds;
};

}  // namespace Game::Scripts::Manager
