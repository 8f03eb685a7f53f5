// The window: it shows draw lists and turns the system's events into the engine's input.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/listeners.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/list_changes.h"
#include "engine/render/view.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Hearth::Engine {

// Where the window stands when it is not fullscreen, in the desktop's units, and whether it is fullscreen. The position
// is that of the top left corner of the window manager's frame.
struct WindowPlacement {
  // Centred on the first display without one.
  std::optional<glm::ivec2> Position;
  glm::ivec2 Size{1280, 720};
  bool IsFullscreen = false;
};

// The part of a display that windows may take, without its panels, in the desktop's units.
struct ScreenArea {
  glm::ivec2 Position{0}, Size{0};
};

// How thick the window manager's frame is around the window on each side.
struct WindowFrame {
  glm::ivec2 TopLeft{0}, BottomRight{0};
};

// The placement fitted to the screen that it opens on, which is the one under the middle of its place, or the first
// where none is: no larger than that screen leaves room for, and moved only as far as it takes for the frame to lie
// on it. A place on no screen is dropped, and the window centred on the first. Gives a position wherever there is a
// screen.
WindowPlacement FitToScreens(WindowPlacement placement, std::span<const ScreenArea> screens, WindowFrame frame = {});

// The system's plain message box, for what stops the game before its window opens, where a display can show one. It
// waits for the player to close it.
void ShowMessageBox(const std::string& title, const std::string& text);

class Window {
 public:
  // An off-screen window needs no display and is only for pictures.
  enum class Mode { OnDisplay, OffScreen };
  // In pixels: the player cannot make it smaller.
  static constexpr int LeastWidth = 480, LeastHeight = 270;

  // Its size is Screen::PixelSize, or the placement's on a display. Throws when there is no display to open it on.
  Window(const std::string& title, Mode mode, const std::optional<WindowPlacement>& placement = std::nullopt);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Queues input, and follows the window's size and state.
  void PollEvents();
  // Closing the window, SIGINT and SIGTERM all ask.
  bool IsAskedToQuit() const { return _isAskedToQuit; }
  bool IsMinimised() const { return _isMinimised; }
  bool HasFocus() const { return _hasFocus; }
  // F11 and Alt+Enter toggle it. Fullscreen covers the display that the window is on, at the desktop's resolution.
  bool IsFullscreen() const;
  void SetFullscreen(bool isFullscreen);
  // To open the window where it was at the next start.
  WindowPlacement Placement() const;

  // With whether the window has the focus now.
  Listeners<bool> FocusChanged;

  // Both draw the scene as it stands. Show leaves the window as it is when the picture would be the one it shows,
  // and returns whether it drew. On a display the window keeps its last picture in a texture of its own, and when
  // the new one differs from it in a small part of the screen, draws only that part again there and copies the
  // texture to the window, or hands only that part to the window's own pixels (see ShowInParts); a picture that
  // changed much, as in a pan, is drawn straight to the window.
  bool Show();
  Bitmap Capture();
  // Of the screen's pixels, the share that the last picture drawn drew again.
  double LastDrawnShare() const { return _lastDrawnShare; }
  // Of every picture that Show drew so far: how many, the screens of pixels that they drew again, and the passes that
  // drew them, one for each part drawn again or for a picture drawn whole; and of those passes, the ones that copied
  // what lies under the screen's own drawables from the picture kept of it (see DrawList::MarkOver).
  struct Drawing {
    int Pictures = 0;
    double Screens = 0;
    size_t Passes = 0;
    size_t Underlaid = 0;
    // Of the picture of the world under the screen's own drawing, the screens drawn again to bring it up to date.
    double UnderScreens = 0;
  };
  const Drawing& Drawn() const { return _drawn; }
  // On a display the window keeps its picture; off the screen only when asked, so that the two ways can be compared.
  void KeepPicture(bool isKept);
  // Where the renderer draws on the processor, a kept picture's parts that changed are read back from it and handed to
  // the window's own pixels, which it shows as they are, rather than copying the whole picture to the window: on a
  // display by itself, off the screen only when asked. A picture drawn straight is presented as before.
  void ShowInParts(bool isInParts);
  // Whether parts are copied and read back through the driver's own calls where it has them (the default), or always
  // through the renderer's, as where it has none: the two ways can then be compared.
  void UseDriverShortcuts(bool isUsed);
  // What the window's own pixels hold where it shows in parts, and the parts of the last picture shown that were
  // handed to them; none where it was presented whole. A picture presented whole reaches the window past its own
  // pixels, so until the next picture shown in parts they may hold an older picture than the one on the screen; that
  // one reads the whole picture into them.
  Bitmap Shown() const;
  const std::vector<PixelRect>& LastShownParts() const { return _shownParts; }
  // Of the pages uploaded now.
  size_t TextureBytes() const { return _textureBytes; }

 private:
  struct Upload {
    SDL_Texture* Handle = nullptr;
    int Version = 0;
    size_t Bytes = 0;
    // FrameClock's.
    double LastDrawn = 0;
    glm::ivec2 PageSize{0};
    // Of the page's pixels, those that the texture holds, or where it holds its pictures apart (see Moves), the
    // texture's size.
    glm::ivec2 PartAt{0}, PartSize{0};
    // Where the texture holds only those of the page's pictures that have been drawn, packed anew: by each picture's
    // index in Texture::Pictures, where it lies in the texture less where it lies in this copy of the page, if it is
    // held. Empty where the texture holds a part of the page as it lies, or the whole.
    std::vector<std::optional<glm::ivec2>> Moves;
    // Where the pictures added next may go, and the columns and rows that those held take.
    std::shared_ptr<struct PictureRoom> Room;
    glm::ivec2 HeldSize{0};
    // Whether the page is held as it lies, whole or for a grey copy the part that its pictures take, since the
    // pictures drawn of it were too many or did not keep to their places.
    bool IsWhole = false;
    // The page's pixels over its copy's.
    int Scale = 1;
    const Texture* Page = nullptr;
    // Uploaded since the last picture was drawn.
    bool IsNew = true;
    // Of the held part's squares of OpaqueSquare texels, row by row, those whose texels are all wholly opaque: what a
    // page hides of a kept picture, and whether a batch that says it is opaque may be drawn unblended.
    std::vector<bool> OpaqueSquares;
    int SquaresWide = 0;

    // Whether every texel of the page within `texels`, which count from the page's top left, is wholly opaque.
    bool IsOpaque(const SDL_Rect& texels) const;
    // Whether the texture's coordinates differ from the page's.
    bool IsMoved() const { return PartSize != PageSize || !Moves.empty(); }
    // A point of the page, as a texture coordinate, where the texture holds it: in the picture of that index where the
    // pictures are held apart.
    Vec2 UvOf(Vec2 uv, int picture) const;
  };
  static constexpr int OpaqueSquare = 4;
  // Whether every texel of its page that the batch samples is known wholly opaque, those that its samples filter too.
  bool AreTexelsOpaque(const DrawList::Batch& batch, const Upload& upload) const;

  enum class Composed {
    // The window shows the picture already.
    Nothing,
    // To be presented.
    InBackBuffer,
    // Handed to the window's own pixels, in parts.
    Shown
  };

  void Close();
  // Puts the picture of `_list`, which DrawScene has filled, in the window's back buffer, and makes it `_shown`.
  // Unless `mayDrawStraight`, a picture that changed much is drawn whole into the kept picture, if there is one.
  // Returns where the picture is: unless `mustCopy`, the kept picture is not copied there when none of its pixels
  // changed. Only where `mayDrawStraight` are its parts shown in the window's own pixels.
  Composed Compose(bool isSame, bool mayDrawStraight, bool mustCopy);
  // Hands these parts of the kept picture to the window's own pixels, and returns whether it did.
  bool ShowParts(const std::vector<PixelRect>& parts);
  // Where `_list` differs from `_shown`, or nothing when the picture is better drawn whole and straight to the window.
  std::optional<std::vector<PixelRect>> ChangedAreas();
  // The kept picture at the screen's size, made anew when there is none of that size.
  bool PrepareKept();
  void DropKept();
  // Of `_list`, in the target set: all of it, or the parts that ChangedAreas found. Where the list is marked and the
  // picture under the mark can be kept, what lies under it is copied from that picture, brought up to date first.
  void Paint(const std::vector<PixelRect>& areas);
  // The vertices in pixels, and where `isInParts`, each batch's and each triangle's box.
  void PlaceVertices(bool isInParts);
  // The batches of `_list` from `from` to `to`, within the area.
  void PaintBatches(const SDL_Rect& area, size_t from, size_t to);
  // Of the batches of `_list` from `from` to `to`, only what lies within these areas, which meet nowhere: each batch
  // once, its triangles cut to them.
  void PaintWithin(const std::vector<SDL_Rect>& areas, size_t from, size_t to);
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
  void SetBackgroundColour();
  // Fills these areas, placed, with the background, over what was there.
  void FillAreas(const std::vector<SDL_Rect>& areas);
  // Where what lies under the mark changed since `_shown`, or none where the picture under the mark is stale or so much
  // changed that it is drawn whole.
  std::optional<std::vector<PixelRect>> UnderChanges(size_t over);
  // Brings the picture under the mark up to `_list`'s, in the target set: in these areas, or whole where there are
  // none.
  void PaintUnder(size_t over, const std::optional<std::vector<PixelRect>>& areas);
  // Copies these areas, placed, of the picture under the mark into the target set; all of it where there are none.
  void CopyUnder(const std::vector<SDL_Rect>& areas);
  struct ClippedVertex {
    Vec2 Position, Uv;
    glm::vec4 Tint;
  };
  // Notes the cells of ChangedCell pixels that lie wholly within these areas.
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
  // A rectangle of the picture, from the top left, where it is drawn.
  SDL_Rect Placed(const SDL_Rect& rect) const;
  // The same triangles of the same pages as `_shown`, none of which has changed its pixels since.
  bool IsSameAsShown() const;
  const Upload& TextureFor(const DrawList::Batch& batch);
  // Where the page's pictures that `batch` draws are few, holds them, with those held before, in a texture packed with
  // only the pictures drawn, and returns true; else gives that up for the page and returns false, for it to be held
  // as it lies. A grey copy's pictures are held grey.
  bool HoldPictures(Upload& upload, const DrawList::Batch& batch);
  // Fills `_heldAlike` for the picture being composed.
  void FindHeldAlike();
  // Puts these pictures of the page, by their index in Texture::Pictures, where `upload` holds them.
  static void UploadPictures(Upload& upload, const DrawList::Batch& batch, const std::vector<int>& pictures);
  void DestroyTexture(Upload& upload);
  // The driver holds on to a texture's pixels after it is destroyed until a draw lets go of it, so a page given back
  // would be held beside the one uploaded after it: a draw of nothing lets go of them, the passes still queued that
  // draw from them are finished, and the heap's free pages, the passes' blocks among them, are handed back.
  void LetGoOfTextures();
  // Before the page of `batch` is uploaded, gives back the pages that the list being drawn does not use and that are
  // not wanted soon: those past their unseen life, and the page's copy at the other size, which a pan or a zoom back
  // loads again. So the new copy is not added to the old one at the peak of memory.
  void GiveBackBefore(const DrawList::Batch& batch);
  void UnloadUnseenPages();
  // Marks the squares of the upload that hold a texel of these rows that is not wholly opaque. `rows` count from the
  // held part's top left, and `pixels` is their first, each row `stride` pixels after the last.
  static void FindClearSquares(Upload& upload, const SDL_Rect& rows, const Pixel* pixels, int stride);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void Place(const WindowPlacement& placement);
  void FollowPlacement();
  void FollowTextArea();
  void HandleFinger(PointerPhase phase, int64_t finger, Vec2 fraction);
  Vec2 MouseToScreen(int x, int y) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  DrawList _list;
  // The last picture drawn, if `_hasShown`. The window shows it unless `_isShownStale`, and the kept picture holds it
  // unless `_isKeptStale`.
  DrawList _shown;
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
  void (*_copyTexels)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int, int, int,
                      int) = nullptr;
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
  Drawing _drawn;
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
  // Of the squares of NearSquare pixels that an area reaches into, how many lie above and to the left of each corner
  // of the squares, in rows of one more than the columns.
  static constexpr int NearSquare = 16;
  std::vector<uint32_t> _nearSquares;
  int _nearColumns = 0, _nearRows = 0;
  int _coverColumns = 0, _coverRows = 0;
  std::vector<int> _withinIndices;
  std::vector<Vec2> _withinPositions, _withinUvs;
  std::vector<SDL_Color> _withinColors;
  std::vector<Vec2> _partUvs;
  // By page, grey and half size.
  std::map<std::tuple<const Texture*, bool, bool>, Upload> _uploads;
  size_t _textureBytes = 0;
  double _lastUnloading = 0;
  // Since textures were last let go of.
  bool _isTextureDestroyed = false;
  std::vector<int> _batchPictures, _newPictures;
  // Of `_list`, for each vertex of a batch whose pictures are held apart, the index of the picture it lies in, and for
  // each batch whether that was found for the picture being composed; so that each vertex is looked up once.
  std::vector<int> _vertexPictures;
  std::vector<bool> _isBatchHeld;
  // The same of `_shown`, as it was drawn, so that a batch that samples its page at the same places as its pair there
  // takes the pictures found then.
  std::vector<int> _shownVertexPictures;
  std::vector<bool> _isShownBatchHeld;
  // For each batch of `_list`, its pair in `_shown` of the same page whose corners sample it alike, if any.
  std::vector<std::optional<size_t>> _heldAlike;
  // The system's finger for each pointer id in use.
  std::map<int, int64_t> _fingers;
  bool _isAskedToQuit = false;
  bool _isMinimised = false;
  bool _hasFocus = true;
  // The text field's, as the input method was last told.
  std::optional<Bounds> _textArea;
  // The last size and position that were neither fullscreen nor maximised.
  WindowPlacement _placement;
};

// Hands a web link to the desktop.
void OpenInBrowser(const std::string& url);

}  // namespace Hearth::Engine
