// The pages' textures that the window holds: uploaded a band of rows at a time as they are first drawn, only the
// pictures drawn of a page where they are few, and given back once unseen for long.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/render/draw_list.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Hearth::Engine {

class PageTextures {
 public:
  // Of squares of this many texels a side, the page's opacity is noted.
  static constexpr int OpaqueSquareTexels = 4;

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
    // Of the held part's squares of OpaqueSquareTexels texels, row by row, those whose texels are all wholly opaque:
    // what a page hides of a kept picture, and whether a batch that says it is opaque may be drawn unblended.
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

  // For the pictures of `list`, which is drawn after `shown`: both are the drawing's own, and stay where they are.
  PageTextures(SDL_Renderer* renderer, const DrawList& list, const DrawList& shown);
  PageTextures(const PageTextures&) = delete;
  PageTextures& operator=(const PageTextures&) = delete;

  // Before the batches of the list are drawn, and after: at the end the pages long unseen are given back, and what
  // was found of the list is kept for the next picture's pairs in it.
  void BeginPicture(bool hasShown);
  void EndPicture();
  // The texture that the batch of the list draws from, uploaded where it is not.
  const Upload& For(const DrawList::Batch& batch);
  // The one held for the batch's page, if any, as it stands.
  const Upload* Find(const DrawList::Batch& batch) const;
  // Of the list, for a vertex of a batch whose pictures are held apart, the index of the picture it lies in.
  int PictureOf(size_t vertex) const { return _vertexPictures[vertex]; }
  // Whether every texel of its page that the batch samples is known wholly opaque, those that its samples filter too.
  bool AreTexelsOpaque(const DrawList::Batch& batch, const Upload& upload) const;
  // Of the pages uploaded now.
  size_t Bytes() const { return _textureBytes; }
  // After the renderer lost every texture: each is made again when next drawn.
  void Forget();

 private:
  // Where the page's pictures that `batch` draws are few, holds them, with those held before, in a texture packed with
  // only the pictures drawn, and returns true; else gives that up for the page and returns false, for it to be held
  // as it lies. A grey copy's pictures are held grey.
  bool HoldPictures(Upload& upload, const DrawList::Batch& batch);
  // Whether the upload holds apart the pictures that the batch draws: found already for this picture, found by its
  // pair in the picture shown, or held now (HoldPictures).
  bool HoldsApart(Upload& upload, const DrawList::Batch& batch);
  // Gives up holding the page's pictures apart: it is held as it lies from now on. Returns false.
  bool GiveUpHolding(Upload& upload);
  // Into `_batchPictures`, the picture that each of the batch's vertices lies in, and into `_newPictures`, those that
  // the upload does not hold yet; false where a triangle's corners lie in more than one picture, or in none.
  bool FindBatchPictures(const Upload& upload, const DrawList::Batch& batch);
  // Finds room in the held pictures' texture for `_newPictures`; false where they would be too many, or find none.
  bool PlaceNewPictures(Upload& upload, const Texture& page);
  // Makes the held pictures' texture anew with room for more, and puts every picture held in it; false where it would
  // be no smaller than the page.
  bool MakeHeldAnew(Upload& upload, const DrawList::Batch& batch);
  // A side in texels, out to a whole square of OpaqueSquareTexels: each picture held begins on one.
  static int Squared(int side);
  // How wide the held pictures' texture may grow.
  static int HeldWidth(const Upload& upload);
  // Sets the upload to hold this part of the page, with a texture of its size made where it has none.
  void MakeTexture(Upload& upload, const DrawList::Batch& batch, const SDL_Rect& area);
  // Uploads a packed page band by band: all of it, or where `part` is given, the part that grey pictures use.
  void UploadPacked(Upload& upload, const DrawList::Batch& batch, const std::optional<SDL_Rect>& part);
  // Uploads a page of glyphs.
  void UploadGlyphs(Upload& upload, const DrawList::Batch& batch);
  // Fills `_heldAlike` for the picture being composed.
  void FindHeldAlike(bool hasShown);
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

  SDL_Renderer* _renderer;
  const DrawList& _list;
  const DrawList& _shown;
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
};

}  // namespace Hearth::Engine
