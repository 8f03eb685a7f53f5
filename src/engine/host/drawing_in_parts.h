// The window's picture, drawn again only where it changed (dirty rectangles): on a display it keeps its last picture
// in a texture of its own (KeptPicture), finds the parts of the screen that changed (ChangedParts), draws those again
// in one pass (ListPainter), copying what lies under the interface from a second picture kept of it
// (UnderInterface), and hands them to the window's own pixels where the renderer draws on the processor. A picture
// that changed much, as in a pan, is drawn whole and straight to the window. Its pages are PageTextures'.
//
// The constants at the top of each of those classes were tuned on the game's main screen at 1920 by 1080, with Mesa's
// rasteriser on the processor, in the rain (`window_rain_cores`, whose drops and splashes change hundreds of small
// parts a picture) and dry (`window_main_cores`, where figures walk and slow motions step): a change to one is
// measured again in both weathers with `scripts/bench`, and its pictures compared with `compare-shown`.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/host/changed_parts.h"
#include "engine/host/drawn_lists.h"
#include "engine/host/kept_picture.h"
#include "engine/host/list_painter.h"
#include "engine/host/page_textures.h"
#include "engine/host/under_interface.h"
#include "engine/host/window.h"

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
  void KeepPicture(bool isKept) { _kept.Keep(isKept); }
  void ShowInParts(bool isInParts) { _kept.ShowInParts(isInParts); }
  void UseDriverShortcuts(bool isUsed) { _kept.UseDriverShortcuts(isUsed); }
  Bitmap Shown() const { return _kept.Shown(); }
  const std::vector<PixelRect>& LastShownParts() const { return _kept.LastShownParts(); }
  size_t TextureBytes() const { return _pages.Bytes(); }

  // The system may have lost what the window showed, or the picture no longer fits it.
  void LoseShown() { _isShownStale = true; }
  // The renderer lost the pixels of its render targets, or with them every texture.
  void LoseTargets() {
    _kept.MarkStale();
    _isShownStale = true;
  }
  void LoseTextures();

 private:
  enum class Composed {
    // The window shows the picture already.
    Nothing,
    // To be presented.
    InBackBuffer,
    // Handed to the window's own pixels, in parts.
    Shown
  };

  // Puts the picture of the list, which DrawScene has filled, in the window's back buffer, and makes it the one
  // shown. Unless `mayDrawStraight`, a picture that changed much is drawn whole into the kept picture, if there is
  // one. Returns where the picture is: unless `mustCopy`, the kept picture is not copied there when none of its pixels
  // changed. Only where `mayDrawStraight` are its parts shown in the window's own pixels.
  Composed Compose(bool isSame, bool mayDrawStraight, bool mustCopy);
  // Of the list, in the target set: all of it, or these parts. Where the list is marked and the picture under the mark
  // can be kept, what lies under it is copied from that picture, brought up to date first.
  void Paint(const std::vector<PixelRect>& areas);

  SDL_Renderer* _renderer;
  DrawnLists _lists;
  PageTextures _pages;
  ListPainter _painter;
  ChangedParts _changed;
  UnderInterface _under;
  KeptPicture _kept;
  // Whether the window may not show the last picture drawn.
  bool _isShownStale = true;
  double _lastDrawnShare = 0;
  size_t _lastPasses = 0;
  size_t _lastUnderlaid = 0;
  Window::Drawing _drawn;
  // While a picture is drawn in parts: the parts placed; those copied from the picture under the mark; and the boxes
  // drawn whole over what was there, where that picture was left behind or the part takes no copy.
  std::vector<SDL_Rect> _placedAreas, _copiedAreas, _wholeAreas;
};

}  // namespace Hearth::Engine
