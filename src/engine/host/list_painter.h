// Draws the batches of the list being drawn into the render target set: whole within one area, or in one pass within
// many areas that meet nowhere, each batch once with its triangles cut to them.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/host/page_textures.h"
#include "engine/render/draw_list.h"

namespace Hearth::Engine {

// Areas listed by the squares of the screen that they meet, so that a triangle looks only at those near it.
class AreasBySquare {
 public:
  static constexpr int SquarePixels = 64;

  void Reset(const std::vector<SDL_Rect>& areas, glm::ivec2 screen);
  // Calls `each` with the index of every area listed in a square that the box meets, once each.
  template <typename Each>
  void ForEachNear(const Bounds& box, const Each& each) {
    ++_seen;
    ForSquares(box.Min.x, box.Min.y, box.Max.x, box.Max.y, [&](size_t square) {
      for (uint32_t k = _starts[square]; k < _starts[square + 1]; ++k) {
        const uint32_t area = _areas[k];
        if (_areaSeen[area] == _seen) continue;
        _areaSeen[area] = _seen;
        each(area);
      }
    });
  }

 private:
  template <typename Each>
  void ForSquares(float left, float top, float right, float bottom, const Each& each) const {
    constexpr int Square = SquarePixels;
    const int fromX = std::clamp(static_cast<int>(std::floor(left / Square)), 0, _wide - 1);
    const int toX = std::clamp(static_cast<int>(std::floor(right / Square)), 0, _wide - 1);
    const int fromY = std::clamp(static_cast<int>(std::floor(top / Square)), 0, _high - 1);
    const int toY = std::clamp(static_cast<int>(std::floor(bottom / Square)), 0, _high - 1);
    for (int y = fromY; y <= toY; ++y) {
      for (int x = fromX; x <= toX; ++x) each(static_cast<size_t>(y) * _wide + x);
    }
  }
  void ForSquaresOf(const SDL_Rect& area, const auto& each) const {
    ForSquares(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.x + area.w - 1),
               static_cast<float>(area.y + area.h - 1), each);
  }

  int _wide = 0, _high = 0;
  // By square, where its areas start in `_areas`, one after another.
  std::vector<uint32_t> _starts, _fill, _areas;
  // By area, the last triangle that looked at it.
  std::vector<uint32_t> _areaSeen;
  uint32_t _seen = 0;
};

class ListPainter {
 public:
  // Of the squares of this many pixels that an area reaches into, how many lie above and to the left of each corner of
  // the squares: what tells a batch or a triangle that no part comes near.
  static constexpr int NearSquarePixels = 16;

  ListPainter(SDL_Renderer* renderer, const DrawList& list, PageTextures& pages)
      : _renderer(renderer), _list(list), _pages(pages) {}
  ListPainter(const ListPainter&) = delete;
  ListPainter& operator=(const ListPainter&) = delete;

  // The kept picture is drawn upside down and turned over when it is copied, so that its rows are rasterised in the
  // order that the window's are: a renderer draws into a texture from the other side, which puts an edge that lies
  // halfway across a row of pixels on the row beyond it.
  void SetUpsideDown(bool isUpsideDown) { _isUpsideDown = isUpsideDown; }
  bool IsUpsideDown() const { return _isUpsideDown; }
  // The vertices in pixels, and where `isInParts`, each batch's and each triangle's box.
  void PlaceVertices(bool isInParts);
  bool AreBoxesPlaced() const { return _areBoxesPlaced; }
  // The batches from `from` to `to`, within the area.
  void PaintBatches(const SDL_Rect& area, size_t from, size_t to);
  // Of the batches from `from` to `to`, only what lies within these areas, which meet nowhere: each batch once, its
  // triangles cut to them. The boxes must be placed.
  void PaintWithin(const std::vector<SDL_Rect>& areas, size_t from, size_t to);
  void SetBackgroundColour();
  // Fills these areas, placed, with the background, over what was there.
  void FillAreas(const std::vector<SDL_Rect>& areas);
  // A rectangle of the picture, from the top left, where it is drawn.
  SDL_Rect Placed(const SDL_Rect& rect) const;

 private:
  using Upload = PageTextures::Upload;
  struct ClippedVertex {
    Vec2 Position, Uv;
    glm::vec4 Tint;
  };

  // Into `_someIndices`, the batch's triangles whose box holds the centre of a pixel within the clip.
  void KeepHoldingCentres(const DrawList::Batch& batch, const SDL_Rect& clip);
  // Into `_someIndices`, the batch's triangles whose box, of those from `boxes`, meets the clip.
  void KeepMeeting(const DrawList::Batch& batch, const Bounds& whole, const Bounds* boxes, const SDL_Rect& clip);
  // Draws these of the batch's triangles, clipped.
  void DrawBatch(size_t index, const SDL_Rect& clip, const int* indices, size_t indexCount);
  // Notes the cells of ChangedParts::CellPixels pixels that lie wholly within these areas.
  void CoverCells(const std::vector<SDL_Rect>& areas, glm::ivec2 screen);
  // Whether an area that CoverCells was given reaches into a square within a pixel of the box: where none does, nothing
  // within the box is drawn in the areas.
  bool NearsAreas(const Bounds& box) const;
  // Whether every pixel that the triangle, in pixels, may paint lies in a cell that CoverCells noted.
  bool IsWithinCells(const std::array<Vec2, 3>& corners, const Bounds& box) const;
  // Adds to the vertices drawn within areas what of the batch lies within them: its triangles' boxes from `boxes`, its
  // texture coordinates those of `moved` where that is given.
  void AddWithin(const std::vector<SDL_Rect>& areas, const SDL_Rect& clip, const DrawList::Batch& batch,
                 const Bounds* boxes, const Upload* moved);
  // Of the triangles from `first`, where the run of those that share a corner with the one before ends.
  static size_t RunEnd(const int* indices, size_t first, size_t triangles);
  // Whether every triangle of the run lies within the cells that CoverCells noted.
  bool IsRunWithinCells(const DrawList::Batch& batch, const Bounds* boxes, size_t first, size_t end) const;
  // Adds what of the triangle of these three corners lies within each area that it meets to the vertices drawn within
  // areas.
  void CutToAreas(const std::vector<SDL_Rect>& areas, const SDL_Rect& clip, const DrawList::Batch& batch,
                  const int* corners, const Bounds& box, const Upload* moved);
  // Adds the batch's triangle of these three corners, as it is, to the vertices drawn within areas, its texture
  // coordinates those of `moved` where that is given.
  void AddWhole(const DrawList::Batch& batch, const int* corners, const Upload* moved);
  // Adds what of the triangle, in pixels, lies within the area to the vertices drawn within areas: the one read into
  // `corners` from those that `indices` names.
  void ClipInto(const std::array<ClippedVertex, 3>& corners, const SDL_Rect& area, const Bounds& box,
                const DrawList::Batch& batch, const int* indices, const Upload* moved);

  SDL_Renderer* _renderer;
  const DrawList& _list;
  PageTextures& _pages;
  bool _isUpsideDown = false;
  std::vector<Vec2> _pixelPositions;
  // Each batch's and each triangle's box in pixels, while a part of the picture is drawn.
  std::vector<Bounds> _batchPixels, _trianglePixels;
  bool _areBoxesPlaced = false;
  // By batch, for this frame, whether one that says that all it draws is opaque has texels that are: -1 where not yet
  // found. Only then is it drawn unblended.
  std::vector<signed char> _unblended;
  std::vector<int> _someIndices;
  std::vector<Vec2> _partUvs;
  // While a picture is drawn within areas: by each square of the screen the areas that meet it.
  AreasBySquare _areaSquares;
  // By row of cells, how many of those before each one CoverCells noted, from a count of none at the row's start.
  std::vector<uint32_t> _coveredCells;
  std::vector<uint8_t> _isRowCovered;
  // Of the squares of NearSquarePixels that an area reaches into, how many lie above and to the left of each corner of
  // the squares, in rows of one more than the columns.
  std::vector<uint32_t> _nearSquares;
  int _nearColumns = 0, _nearRows = 0;
  int _coverColumns = 0, _coverRows = 0;
  std::vector<int> _withinIndices;
  std::vector<Vec2> _withinPositions, _withinUvs;
  std::vector<SDL_Color> _withinColors;
};

}  // namespace Hearth::Engine
