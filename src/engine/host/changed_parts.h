// The parts of the screen that changed since the picture shown: the cells of a grid that a changed triangle reaches,
// less what opaque panels hide in both pictures, joined into few enough rectangles to draw in one pass.
#pragma once

#include <optional>
#include <vector>

#include "engine/host/drawn_lists.h"
#include "engine/host/page_textures.h"
#include "engine/render/list_changes.h"

namespace Hearth::Engine {

class ChangedParts {
 public:
  // Beyond this share of the screen changed, drawing the parts again into the kept picture, which is then copied whole
  // to the window, costs more than drawing the whole straight to the window: a pan changes half of it or more.
  static constexpr double MostShareInParts = 0.3;
  // The side in pixels of the cells of the grid on which the changed parts are joined into rectangles: finer cells draw
  // fewer pixels again, cut into more pieces. The rain's drops change a third of the screen on cells of 16, more than
  // MostShareInParts, and a little over a quarter on cells of 8.
  static constexpr int CellPixels = 8;
  // The parts are drawn in one pass, each batch once with its triangles cut to them. A pass for each part drew every
  // batch that met it again, and the rasteriser kept what each of those draws needed until the picture was drawn, so
  // the parts were held to 128 and the rain's 450 or so on cells of 16, joined to so few, covered nearly half of the
  // screen. Each part costs a look at each triangle near it, so beyond this many they are joined where that adds the
  // least area.
  static constexpr size_t MostPartsInAPass = 1024;
  // Joining costs the square of the rectangles it starts from, so beyond this many the grid is made coarser first, up
  // to cells of CoarsestCellPixels.
  static constexpr size_t MostRectanglesToJoin = MostPartsInAPass + MostPartsInAPass / 2;
  static constexpr int CoarsestCellPixels = 256;
  // Of the opaque rectangles that may hide changes, the least side in pixels: a smaller one hides too little to count.
  static constexpr int LeastHidingSide = 24;

  ChangedParts(const DrawnLists& lists, const PageTextures& pages) : _lists(lists), _pages(pages) {}
  ChangedParts(const ChangedParts&) = delete;
  ChangedParts& operator=(const ChangedParts&) = delete;

  // Before each picture: its triangles that changed are found anew.
  void BeginPicture() { _areTrianglesFound = false; }
  // Where the list differs from the one shown, or nothing when the picture is better drawn whole and straight to the
  // window.
  std::optional<std::vector<PixelRect>> Find();
  // The triangles that differ between the two lists, found once a picture.
  const std::vector<ChangedTriangle>& Triangles();
  // The marked cells as rectangles, joined to at most MostPartsInAPass, or nothing where they cover more than
  // MostShareInParts of the screen.
  static std::optional<std::vector<PixelRect>> PartsOf(const ChangedCells& cells);

 private:
  // The marked cells as rectangles, on a coarser grid where there would be too many to join.
  static std::vector<PixelRect> CoverOf(const ChangedCells& cells);
  // The opaque rectangles of either list that may hide what changed under them.
  void FindHiding();

  const DrawnLists& _lists;
  const PageTextures& _pages;
  std::vector<ChangedTriangle> _triangles;
  bool _areTrianglesFound = false;
  ChangedCells _cells;
  std::vector<OpaqueRect> _opaqueBefore, _opaqueAfter;
  OpaqueNear _opaqueNearBefore, _opaqueNearAfter;
};

}  // namespace Hearth::Engine
