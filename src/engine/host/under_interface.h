// The second picture that the window keeps beside its kept picture: of what the list draws before its mark
// (DrawList::MarkOver), the world under the interface. A part of the kept picture is this copied in, with only what
// lies over the mark drawn on it; it is brought up to date where what lies under the mark changed, or left behind
// where little did.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/host/driver_calls.h"
#include "engine/render/list_changes.h"

namespace Hearth::Engine {

class ChangedParts;
class KeptPicture;
class ListPainter;
class PageTextures;
struct DrawnLists;

class UnderInterface {
 public:
  // Bringing the picture under the interface up to date is a pass of its own for the rasteriser, which on the
  // processor costs as much as some thousands of pixels, most of it waking its threads: what changed there is left
  // behind, and where a part of the kept picture meets it, it is drawn over the copy there, while those boxes are not
  // more than MostLeftBehindOverChanged times what changed and LeftBehindAllowance pixels, and what changed is not more
  // than MostShareLeftBehind of the screen. Where more changed, as where the rain splashes over the ground, the boxes
  // are so many that drawing them costs more than the pass.
  static constexpr double MostLeftBehindOverChanged = 1;
  static constexpr double LeftBehindAllowance = 16384;
  static constexpr double MostShareLeftBehind = 0.025;

  // How the kept picture being drawn takes the picture under the mark: drawn whole over all of it, in parts each over
  // its part, or not at all, what changed under the mark being hidden.
  enum class Use { Whole, InParts, Hidden };

  // It draws the lists with `painter`, and finds what changed under the mark among the triangles that `changed` finds.
  UnderInterface(SDL_Renderer* renderer, const DrawnLists& lists, const PageTextures& pages, ChangedParts& changed,
                 ListPainter& painter);
  UnderInterface(const UnderInterface&) = delete;
  UnderInterface& operator=(const UnderInterface&) = delete;

  // Before each picture.
  void BeginPicture() { _isFollowed = false; }
  // Where `kept` is being drawn and the list is marked, brings the picture under the mark up to it, or notes where it
  // was left behind, and returns whether it did either; the target is the kept picture again after it.
  bool Follow(const KeptPicture& kept, Use use, const std::vector<PixelRect>& parts = {});
  // After each picture: one that changed and did not follow it leaves it behind.
  void EndPicture(bool isSame) {
    if (!isSame && !_isFollowed) _isStale = true;
  }
  // Of the area, the box of the cells where the picture under the mark was left behind since it was last brought up
  // to date.
  PixelRect LeftBehindWithin(const PixelRect& area) const { return _staleCells.MarkedWithin(area); }
  // Copies these areas, placed, of the picture under the mark into the target set; all of it where there are none.
  void Copy(const std::vector<SDL_Rect>& areas);
  // Of the screen, the share drawn again to bring it up to date since this was last asked.
  double TakeDrawnShare() { return std::exchange(_drawnShare, 0); }
  // The picture is of the kept picture's size, and goes with it.
  void Drop();

 private:
  // The picture under the mark at the kept picture's size, made where there is none.
  bool Prepare(const KeptPicture& kept);
  // Where what lies under the mark changed since the picture shown, or none where the picture under the mark is stale
  // or so much changed that it is drawn whole.
  std::optional<std::vector<PixelRect>> Changes(size_t over);
  // Brings the picture under the mark up to the list's, in the target set: in these areas, or whole where there are
  // none.
  void Paint(size_t over, const std::optional<std::vector<PixelRect>>& areas);

  SDL_Renderer* _renderer;
  const DrawnLists& _lists;
  const PageTextures& _pages;
  ChangedParts& _changed;
  ListPainter& _painter;
  // What the picture shown draws before its mark, unless `_isStale`, drawn as the kept picture is; none where the
  // renderer cannot make a second target or no list is marked.
  SDL_Texture* _under = nullptr;
  glm::ivec2 _size{0};
  bool _canUnder = true;
  bool _isStale = true;
  // Where the renderer can copy texels between its textures, how, and the names that it knows the two pictures by.
  CopyTexels _copyTexels = nullptr;
  unsigned _underName = 0, _keptName = 0;
  // Whether the picture being composed brought it up to date.
  bool _isFollowed = false;
  double _drawnShare = 0;
  // While it is brought up to date: the cells where what lies under the mark changed, what hides them, and their
  // rectangles placed.
  ChangedCells _changedCells;
  OpaqueNear _opaqueNearBefore, _opaqueNearAfter;
  std::vector<SDL_Rect> _placedAreas;
  // The cells where the picture under the mark was left behind since it was last brought up to date. The parts of the
  // kept picture are copied from it, and where a part meets such cells, what lies under the mark is drawn over the copy
  // in their box, or in all of the part without a copy where that box is all of it.
  ChangedCells _staleCells;
  std::vector<Vec2> _copyPositions, _copyUvs;
  std::vector<SDL_Color> _copyColors;
  std::vector<int> _copyIndices;
};

}  // namespace Hearth::Engine
