// The window's picture, drawn again only where it changed: on a display it keeps its last picture in a texture of its
// own, finds the parts of the screen that changed on a grid of cells, draws those again in one pass, copying what lies
// under the interface from a second picture kept of it, and hands them to the window's own pixels where the renderer
// draws on the processor. A picture that changed much, as in a pan, is drawn whole and straight to the window.
//
// Its units: drawing_in_parts.cpp composes a picture, whole or in parts; changed_parts.cpp finds the parts and draws
// within them; under_interface.cpp keeps the picture of what lies under the interface; kept_picture.cpp keeps the
// picture and shows its parts; page_textures.h holds the pages that it draws from.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/host/driver_calls.h"
#include "engine/host/page_textures.h"
#include "engine/host/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/list_changes.h"
#include "engine/render/view.h"

namespace Hearth::Engine {

class DrawingInParts {
 public:
  // A picture is kept only `isOnDisplay`, where the renderer can draw into a texture.
  DrawingInParts(SDL_Window* window, SDL_Renderer* renderer, bool isOnDisplay);
  DrawingInParts(const DrawingInParts&) = delete;
  DrawingInParts& operator=(const DrawingInParts&) = delete;

  // As Window's.
  bool Show();
  Bitmap Capture();
  double LastDrawnShare() const { return _lastDrawnShare; }
  const Window::Drawing& Drawn() const { return _drawn; }
  void KeepPicture(bool isKept);
  void ShowInParts(bool isInParts);
  void UseDriverShortcuts(bool isUsed);
  Bitmap Shown() const;
  const std::vector<PixelRect>& LastShownParts() const { return _shownParts; }
  size_t TextureBytes() const { return _pages.Bytes(); }

  // The system may have lost what the window showed, or the picture no longer fits it.
  void LoseShown() { _isShownStale = true; }
  // The renderer lost the pixels of its render targets, or with them every texture.
  void LoseTargets() { _isKeptStale = _isShownStale = true; }
  void LoseTextures();

 private:
  // Tuned on the game's main screen at 1920 by 1080, with Mesa's rasteriser on the processor, in the rain
  // (`window_rain_cores`, whose drops and splashes change hundreds of small parts a picture) and dry
  // (`window_main_cores`, where figures walk and slow motions step): a change to one is measured again in both weathers
  // with `scripts/bench`, and its pictures compared with `compare-shown`.
  //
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
  // Bringing the picture under the interface up to date is a pass of its own for the rasteriser, which on the
  // processor costs as much as some thousands of pixels, most of it waking its threads: what changed there is left
  // behind, and where a part of the kept picture meets it, it is drawn over the copy there, while those boxes are not
  // more than MostLeftBehindOverChanged times what changed and LeftBehindAllowance pixels, and what changed is not more
  // than MostShareLeftBehind of the screen. Where more changed, as where the rain splashes over the ground, the boxes
  // are so many that drawing them costs more than the pass.
  static constexpr double MostLeftBehindOverChanged = 1;
  static constexpr double LeftBehindAllowance = 16384;
  static constexpr double MostShareLeftBehind = 0.025;
  // A reading of the kept picture costs about as much as this many of its pixels besides its own: the driver looks for
  // drawing that it has still to finish, maps the picture and lets go of it again, each time. Parts lying close are
  // read as one box while that adds fewer pixels: the rain's drops mark hundreds of small parts a picture, many of
  // them a cell or two apart.
  static constexpr int64_t ReadingCostInPixels = 1024;
  // Of the boxes last read, how many a part may join.
  static constexpr size_t MostBoxesOpenToJoin = 24;
  // Read through the renderer's buffer instead, the parts of a band of rows that lie at most this many pixels apart
  // are read together: each reading waits for the rasteriser.
  static constexpr int JoinedSpanGap = 64;

  // The rows that the renderer reads back at a time into its own buffer.
  static constexpr int RowsReadAtATime = 64;
  // Of the squares of this many pixels that an area reaches into, how many lie above and to the left of each corner of
  // the squares: what tells a batch or a triangle that no part comes near.
  static constexpr int NearSquarePixels = 16;
  // The areas are listed by the squares of this many pixels of the screen that they meet, so that a triangle looks
  // only at those near it.
  static constexpr int AreaSquarePixels = 64;

  using Upload = PageTextures::Upload;
  enum class Composed {
    // The window shows the picture already.
    Nothing,
    // To be presented.
    InBackBuffer,
    // Handed to the window's own pixels, in parts.
    Shown
  };

  // drawing_in_parts.cpp: composing a picture.
  //
  // Puts the picture of `_list`, which DrawScene has filled, in the window's back buffer, and makes it `_shown`.
  // Unless `mayDrawStraight`, a picture that changed much is drawn whole into the kept picture, if there is one.
  // Returns where the picture is: unless `mustCopy`, the kept picture is not copied there when none of its pixels
  // changed. Only where `mayDrawStraight` are its parts shown in the window's own pixels.
  Composed Compose(bool isSame, bool mayDrawStraight, bool mustCopy);
  // The same triangles of the same pages as `_shown`, none of which has changed its pixels since.
  bool IsSameAsShown() const;
  // Of `_list`, in the target set: all of it, or the parts that ChangedAreas found. Where the list is marked and the
  // picture under the mark can be kept, what lies under it is copied from that picture, brought up to date first.
  void Paint(const std::vector<PixelRect>& areas);
  // The vertices in pixels, and where `isInParts`, each batch's and each triangle's box.
  void PlaceVertices(bool isInParts);
  // The batches of `_list` from `from` to `to`, within the area.
  void PaintBatches(const SDL_Rect& area, size_t from, size_t to);
  void SetBackgroundColour();
  // Fills these areas, placed, with the background, over what was there.
  void FillAreas(const std::vector<SDL_Rect>& areas);
  // A rectangle of the picture, from the top left, where it is drawn.
  SDL_Rect Placed(const SDL_Rect& rect) const;

  // changed_parts.cpp: the parts that changed, and drawing within them.
  //
  // Where `_list` differs from `_shown`, or nothing when the picture is better drawn whole and straight to the window.
  std::optional<std::vector<PixelRect>> ChangedAreas();
  // The marked cells as rectangles, on a coarser grid where there would be too many to join.
  static std::vector<PixelRect> CoverOf(const ChangedCells& cells);
  // Of the batches of `_list` from `from` to `to`, only what lies within these areas, which meet nowhere: each batch
  // once, its triangles cut to them.
  void PaintWithin(const std::vector<SDL_Rect>& areas, size_t from, size_t to);
  struct ClippedVertex {
    Vec2 Position, Uv;
    glm::vec4 Tint;
  };
  // Notes the cells of CellPixels pixels that lie wholly within these areas.
  void CoverCells(const std::vector<SDL_Rect>& areas, glm::ivec2 screen);
  // Whether an area that CoverCells was given reaches into a square within a pixel of the box: where none does, nothing
  // within the box is drawn in the areas.
  bool NearsAreas(const Bounds& box) const;
  // Whether every pixel that the triangle, in pixels, may paint lies in a cell that CoverCells noted.
  bool IsWithinCells(const std::array<Vec2, 3>& corners, const Bounds& box) const;
  // Adds the batch's triangle of these three corners, as it is, to the vertices drawn within areas, its texture
  // coordinates those of `moved` where that is given.
  void AddWhole(const DrawList::Batch& batch, const int* corners, const Upload* moved);
  // Adds what of the triangle, in pixels, lies within the area to the vertices drawn within areas: the one read into
  // `corners` from those that `indices` names.
  void ClipInto(const std::array<ClippedVertex, 3>& corners, const SDL_Rect& area, const Bounds& box,
                const DrawList::Batch& batch, const int* indices, const Upload* moved);

  // under_interface.cpp: the picture of what lies under the interface, before the list's mark.
  //
  // The picture under `_list`'s mark at the kept picture's size, made where there is none.
  bool PrepareUnder();
  void DropUnder();
  // How the kept picture being drawn takes the picture under the mark: drawn whole over all of it, in parts each over
  // its part, or not at all, what changed under the mark being hidden.
  enum class UnderUse { Whole, InParts, Hidden };
  // Where the kept picture is drawn and `_list` is marked, brings the picture under the mark up to it, or notes in
  // `_staleUnder` where it was left behind, and returns whether it did either; the target is the kept picture again
  // after it.
  bool FollowUnder(UnderUse use, const std::vector<PixelRect>& parts = {});
  // Where what lies under the mark changed since `_shown`, or none where the picture under the mark is stale or so much
  // changed that it is drawn whole.
  std::optional<std::vector<PixelRect>> UnderChanges(size_t over);
  // Brings the picture under the mark up to `_list`'s, in the target set: in these areas, or whole where there are
  // none.
  void PaintUnder(size_t over, const std::optional<std::vector<PixelRect>>& areas);
  // Copies these areas, placed, of the picture under the mark into the target set; all of it where there are none.
  void CopyUnder(const std::vector<SDL_Rect>& areas);

  // kept_picture.cpp: the kept picture, and its parts handed to the window's own pixels.
  //
  // The kept picture at the screen's size, made anew when there is none of that size.
  bool PrepareKept();
  void DropKept();
  // Hands these parts of the kept picture to the window's own pixels, and returns whether it did.
  bool ShowParts(const std::vector<PixelRect>& parts);
  // Into `joined`, boxes that hold every one of `parts`, each part's box or that of parts lying close, wherever joining
  // them adds fewer pixels than a reading costs (ReadingCostInPixels).
  static void JoinClose(const std::vector<SDL_Rect>& parts, std::vector<SDL_Rect>& joined, std::vector<size_t>& open);

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  DrawList _list;
  // The last picture drawn, if `_hasShown`. The window shows it unless `_isShownStale`, and the kept picture holds it
  // unless `_isKeptStale`.
  DrawList _shown;
  PageTextures _pages;
  // As it was when `_shown` was drawn.
  ViewCamera _shownCamera;
  bool _hasShown = false;
  // The plain white pages, which are drawn without a texture, and their versions, as `_shown` draws them.
  std::set<std::pair<const Texture*, int>> _shownPlain;
  bool _isShownStale = true;
  // A render target of the screen's size, or none where the renderer has none or the window is off the screen.
  bool _canKeep = false;
  SDL_Texture* _kept = nullptr;
  glm::ivec2 _keptSize{0};
  bool _isKeptStale = true;
  // What `_shown` draws before its mark, unless `_isUnderStale`, drawn as the kept picture is; none where the renderer
  // cannot make a second target or no list is marked.
  SDL_Texture* _under = nullptr;
  bool _canUnder = true;
  bool _isUnderStale = true;
  // Where the renderer can copy texels between its textures, how, and the names that it knows the two pictures by.
  CopyTexels _copyTexels = nullptr;
  unsigned _underName = 0, _keptName = 0;
  // Whether the picture being composed brought it up to date.
  bool _isUnderFollowed = false;
  size_t _lastUnderlaid = 0;
  double _lastUnderShare = 0;
  // While it is brought up to date: the cells where what lies under the mark changed, and their rectangles placed.
  ChangedCells _underCells;
  // The triangles that differ between `_shown` and `_list`, once ChangedAreas or the picture under the screen found
  // them for the picture being drawn.
  std::vector<ChangedTriangle> _changedTriangles;
  bool _areTrianglesFound = false;
  std::vector<SDL_Rect> _underAreas;
  // The cells where the picture under the mark was left behind since it was last brought up to date. The parts of the
  // kept picture are copied from it (`_copiedAreas`), and where a part meets such cells, what lies under the mark is
  // drawn over the copy in their box (`_wholeAreas`), or in all of the part without a copy where that box is all of it.
  ChangedCells _staleUnder;
  std::vector<SDL_Rect> _copiedAreas, _wholeAreas;
  std::vector<Vec2> _copyPositions, _copyUvs;
  std::vector<SDL_Color> _copyColors;
  std::vector<int> _copyIndices;
  bool _showsParts = false;
  // Whether the parts are read from the kept picture straight into the window's own pixels, its rows turned over by
  // the driver, or a band of rows at a time through the renderer's buffer and `_readPixels`.
  bool _readsTurned = false;
  bool _usesShortcuts = true;
  // Whether the kept picture's texels, and those of the picture under the mark with it, lie in memory as the window's
  // own pixels do.
  bool _isKeptLaidOut = false;
  std::vector<SDL_Rect> _shownRects;
  // Of `_shownRects`, those that meet the band of rows being read back.
  std::vector<const SDL_Rect*> _bandParts;
  std::vector<PixelRect> _shownParts;
  std::vector<uint8_t> _readPixels;
  // The boxes read straight into the window's own pixels, parts that lie close joined, and those of them that the next
  // part may still join.
  std::vector<SDL_Rect> _readRects;
  std::vector<size_t> _openReadings;
  // Whether the window's own pixels, last read into in `_surfaceRead`, may hold another picture than the one shown
  // outside the parts handed to them.
  bool _isSurfaceStale = true;
  const SDL_Surface* _surfaceRead = nullptr;
  // The kept picture is drawn upside down and turned over when it is copied, so that its rows are rasterised in the
  // order that the window's are: a renderer draws into a texture from the other side, which puts an edge that lies
  // halfway across a row of pixels on the row beyond it.
  bool _isUpsideDown = false;
  double _lastDrawnShare = 0;
  size_t _lastPasses = 0;
  Window::Drawing _drawn;
  std::vector<Vec2> _pixelPositions;
  ChangedCells _changedCells;
  std::vector<OpaqueRect> _opaqueBefore, _opaqueAfter;
  OpaqueNear _opaqueNearBefore, _opaqueNearAfter;
  // Each batch's and each triangle's box in pixels, while a part of the picture is drawn.
  std::vector<Bounds> _batchPixels, _trianglePixels;
  // By batch, for this frame, whether one that says that all it draws is opaque has texels that are: -1 where not yet
  // found. Only then is it drawn unblended.
  std::vector<signed char> _unblended;
  bool _areBoxesPlaced = false;
  std::vector<int> _someIndices;
  // While a picture is drawn within areas: the areas, and by each square of the screen those that meet it.
  std::vector<SDL_Rect> _placedAreas;
  std::vector<uint32_t> _squareStarts, _squareFill, _squareAreas, _areaSeen;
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
  std::vector<Vec2> _partUvs;
};

}  // namespace Hearth::Engine
