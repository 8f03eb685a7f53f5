// The picture that the window keeps of what it shows, at the screen's size in a texture of its own, drawn again only
// in its parts that changed, and those parts handed to the window's own pixels where the renderer draws on the
// processor: read straight into them where the driver turns the rows over, or a band of rows at a time through the
// renderer's buffer.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/assets/texture.h"
#include "engine/render/list_changes.h"

namespace Hearth::Engine {

class UnderInterface;

class KeptPicture {
 public:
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

  // A picture is kept only `isOnDisplay`, where the renderer can draw into a texture. The picture under the interface
  // is of its size, and is dropped with it.
  KeptPicture(SDL_Window* window, SDL_Renderer* renderer, bool isOnDisplay, UnderInterface& under);
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;

  // Whether a picture may be kept: a render target of the screen's size, where the renderer has one and the window is
  // on the screen.
  bool CanKeep() const { return _canKeep; }
  // The kept picture at the screen's size, made anew when there is none of that size.
  bool Prepare();
  void Drop();
  // None where there is no picture.
  SDL_Texture* Texture() const { return _kept; }
  glm::ivec2 Size() const { return _size; }
  // Whether its texels lie in memory as the window's own pixels do.
  bool IsLaidOut() const { return _isLaidOut; }
  bool UsesShortcuts() const { return _usesShortcuts; }
  // Whether it no longer holds the last picture drawn, and is to be drawn whole.
  bool IsStale() const { return _isStale; }
  void MarkStale() { _isStale = true; }
  void MarkDrawn() { _isStale = false; }

  // Whether its parts are handed to the window's own pixels.
  bool ShowsParts() const { return _showsParts; }
  // Hands these parts of the kept picture to the window's own pixels, and returns whether it did.
  bool ShowParts(const std::vector<PixelRect>& parts);
  // Before a picture that may be drawn straight: until its parts are shown, it shows none.
  void ForgetShownParts() { _shownParts.clear(); }
  // A picture presented whole reaches the window past its own pixels.
  void Presented() { _isSurfaceStale = true; }

  // As Window's.
  void Keep(bool isKept);
  void ShowInParts(bool isInParts);
  void UseDriverShortcuts(bool isUsed);
  Bitmap Shown() const;
  const std::vector<PixelRect>& LastShownParts() const { return _shownParts; }

 private:
  // Notes in `_shownRects` and `_shownParts` these parts within the window's pixels, and returns the rows they span.
  SDL_Rect NoteParts(const std::vector<PixelRect>& parts, const SDL_Surface& surface);
  // Reads the parts, or all of the picture where `isWhole`, straight into the window's own pixels where they lie as
  // the kept picture's texels do, and returns whether it did.
  bool ReadStraight(SDL_Surface& surface, bool isWhole);
  // Reads the parts in these rows, or all of the picture where `isWhole`, through the renderer's buffer a band of rows
  // at a time, and returns whether it did.
  bool ReadInBands(SDL_Surface& surface, bool isWhole, SDL_Rect rows);
  // Of `reading`, the parts that lie in the band of rows from `top` to `bottom`.
  bool ReadBand(SDL_Surface& surface, const std::vector<SDL_Rect>& reading, int top, int bottom);
  // Into `joined`, boxes that hold every one of `parts`, each part's box or that of parts lying close, wherever joining
  // them adds fewer pixels than a reading costs (ReadingCostInPixels).
  static void JoinClose(const std::vector<SDL_Rect>& parts, std::vector<SDL_Rect>& joined, std::vector<size_t>& open);

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  UnderInterface& _under;
  bool _canKeep = false;
  SDL_Texture* _kept = nullptr;
  glm::ivec2 _size{0};
  bool _isStale = true;
  bool _isLaidOut = false;
  bool _usesShortcuts = true;
  bool _showsParts = false;
  // Whether the parts are read from the kept picture straight into the window's own pixels, its rows turned over by
  // the driver, or a band of rows at a time through the renderer's buffer and `_readPixels`.
  bool _readsTurned = false;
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
};

}  // namespace Hearth::Engine
