// The pages' textures: a page uploaded band by band, or only the pictures drawn of it packed in a texture of their own,
// with the squares of its texels that are wholly opaque; and the pages given back once unseen for their life.
#include "engine/host/page_textures.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>
#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/core/content.h"
#include "engine/host/screen_pixels.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

// How often pages that no picture has drawn for their unseen life are given back.
constexpr double UnloadingInterval = 1;

static_assert(sizeof(Pixel) == sizeof(uint32_t) && std::endian::native == std::endian::little,
              "a pixel's alpha is the highest byte of a word");

// Beyond the pixels that a grey picture's corners fall in, for those that the filter blends in.
constexpr int PartMargin = 2;

// The pixels of the page that the batch's triangles sample, with a margin for the filter.
SDL_Rect PartUsed(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 pageSize) {
  Vec2 least(1), most(0);
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    least = glm::min(least, list.Vertices()[i].Uv);
    most = glm::max(most, list.Vertices()[i].Uv);
  }
  const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(least * Vec2(pageSize))) - PartMargin, glm::ivec2(0));
  const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(most * Vec2(pageSize))) + PartMargin, pageSize);
  return to.x > from.x && to.y > from.y ? SDL_Rect{from.x, from.y, to.x - from.x, to.y - from.y} : SDL_Rect{0, 0, 1, 1};
}

void MakeGrey(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.Pixels)
    pixel.R = pixel.G = pixel.B = static_cast<uint8_t>(Luminance(pixel.R, pixel.G, pixel.B));
}

}  // namespace

PageTextures::PageTextures(SDL_Renderer* renderer, const DrawList& list, const DrawList& shown)
    : _renderer(renderer), _list(list), _shown(shown) {}

void PageTextures::BeginPicture(bool hasShown) {
  _vertexPictures.resize(_list.Vertices().size());
  _isBatchHeld.assign(_list.Batches().size(), false);
  FindHeldAlike(hasShown);
}

void PageTextures::EndPicture() {
  UnloadUnseenPages();
  for (auto& [key, upload] : _uploads) upload.IsNew = false;
  // When the lists are the same, what was found for `_list` holds for `_shown` too.
  std::swap(_vertexPictures, _shownVertexPictures);
  std::swap(_isBatchHeld, _isShownBatchHeld);
}

const PageTextures::Upload* PageTextures::Find(const DrawList::Batch& batch) const {
  const auto upload = _uploads.find({batch.Page, batch.IsGrey, batch.IsHalfSize});
  return upload == _uploads.end() ? nullptr : &upload->second;
}

void PageTextures::Forget() {
  for (const auto& [key, upload] : _uploads) SDL_DestroyTexture(upload.Handle);
  _uploads.clear();
  _textureBytes = 0;
}

void PageTextures::FindHeldAlike(bool hasShown) {
  const auto& was = _shown.Batches();
  const auto& is = _list.Batches();
  _heldAlike.assign(is.size(), std::nullopt);
  if (!hasShown || _isShownBatchHeld.size() != was.size() || _shownVertexPictures.size() != _shown.Vertices().size()) {
    return;
  }
  const auto isAlike = [&](const DrawList::Batch& old, const DrawList::Batch& now) {
    if (old.Page != now.Page || old.IsGrey != now.IsGrey || old.IsHalfSize != now.IsHalfSize ||
        old.VertexCount != now.VertexCount || old.IndexCount != now.IndexCount ||
        !std::equal(_shown.Indices().data() + old.FirstIndex, _shown.Indices().data() + old.FirstIndex + old.IndexCount,
                    _list.Indices().data() + now.FirstIndex)) {
      return false;
    }
    for (size_t i = 0; i < now.VertexCount; ++i) {
      if (std::memcmp(&_shown.Vertices()[old.FirstVertex + i].Uv, &_list.Vertices()[now.FirstVertex + i].Uv,
                      sizeof(Vec2)) != 0) {
        return false;
      }
    }
    return true;
  };
  // Paired as the comparison of the lists pairs them: at the same place from the start, and from the end.
  const size_t least = std::min(was.size(), is.size());
  const auto pair = [&](size_t old, size_t now) {
    if (_isShownBatchHeld[old] && isAlike(was[old], is[now])) _heldAlike[now] = old;
  };
  size_t first = 0;
  while (first < least && was[first].Page == is[first].Page) pair(first, first), ++first;
  for (size_t last = 0; last < least - first && was[was.size() - 1 - last].Page == is[is.size() - 1 - last].Page;
       ++last) {
    pair(was.size() - 1 - last, is.size() - 1 - last);
  }
}

const PageTextures::Upload& PageTextures::For(const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  Upload& upload = _uploads[{&page, batch.IsGrey, batch.IsHalfSize}];
  upload.LastDrawn = FrameClock::Time();
  if (page.IsPacked() && !page.Pictures.empty() && !upload.IsWhole && HoldsApart(upload, batch)) return upload;
  // A grey copy whose pictures cannot be held apart holds only the part of its page that grey pictures have used.
  const bool isPart = page.IsPacked() && batch.IsGrey;
  const SDL_Rect held{upload.PartAt.x, upload.PartAt.y, upload.PartSize.x, upload.PartSize.y};
  SDL_Rect part = held;
  if (isPart && upload.Handle) part = Union(part, PartUsed(_list, batch, upload.PageSize));
  if (upload.Handle && upload.Version == page.Version && SDL_RectEquals(&part, &held)) return upload;
  if (upload.Handle && !SDL_RectEquals(&part, &held)) DestroyTexture(upload);
  if (page.IsPacked()) {
    UploadPacked(upload, batch, isPart ? std::optional(part) : std::nullopt);
  } else if (!page.Alpha.Values.empty()) {
    UploadGlyphs(upload, batch);
  } else {
    upload.PageSize = {page.Pixels.Width, page.Pixels.Height};
    MakeTexture(upload, batch, {0, 0, page.Pixels.Width, page.Pixels.Height});
    FindClearSquares(upload, {0, 0, page.Pixels.Width, page.Pixels.Height}, page.Pixels.Pixels.data(),
                     page.Pixels.Width);
    SDL_UpdateTexture(upload.Handle, nullptr, page.Pixels.Pixels.data(), page.Pixels.Width * sizeof(Pixel));
  }
  upload.Version = page.Version;
  upload.IsNew = true;
  return upload;
}

bool PageTextures::HoldsApart(Upload& upload, const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  // Found already for this picture: what a later batch of the page added kept the places of those held before.
  const size_t index = static_cast<size_t>(&batch - _list.Batches().data());
  const bool isOfList = &batch >= _list.Batches().data() && index < _isBatchHeld.size();
  if (isOfList && _isBatchHeld[index] && upload.Handle) return true;
  // Its pair in the picture shown found the same pictures, which the texture still holds where nothing of the page
  // was given up or changed since.
  if (isOfList && _heldAlike[index] && upload.Handle && upload.Version == page.Version &&
      upload.Moves.size() == page.Pictures.size()) {
    const DrawList::Batch& pair = _shown.Batches()[*_heldAlike[index]];
    const auto from = _shownVertexPictures.begin() + static_cast<std::ptrdiff_t>(pair.FirstVertex);
    if (std::all_of(from, from + static_cast<std::ptrdiff_t>(pair.VertexCount),
                    [&](int picture) { return picture >= 0 && upload.Moves[picture]; })) {
      std::copy(from, from + static_cast<std::ptrdiff_t>(pair.VertexCount),
                _vertexPictures.begin() + static_cast<std::ptrdiff_t>(batch.FirstVertex));
      _isBatchHeld[index] = true;
      return true;
    }
  }
  if (!HoldPictures(upload, batch)) return false;
  if (isOfList) {
    _isBatchHeld[index] = true;
    std::ranges::copy(_batchPictures, _vertexPictures.begin() + static_cast<std::ptrdiff_t>(batch.FirstVertex));
  }
  return true;
}

void PageTextures::MakeTexture(Upload& upload, const DrawList::Batch& batch, const SDL_Rect& area) {
  upload.PartAt = {area.x, area.y};
  upload.PartSize = {area.w, area.h};
  upload.SquaresWide = (area.w + OpaqueSquareTexels - 1) / OpaqueSquareTexels;
  upload.OpaqueSquares.assign(
      static_cast<size_t>(upload.SquaresWide) * ((area.h + OpaqueSquareTexels - 1) / OpaqueSquareTexels), true);
  if (upload.Handle) return;
  GiveBackBefore(batch);
  upload.Handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
  if (!upload.Handle) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
  SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_BLEND);
  upload.Bytes = static_cast<size_t>(area.w) * area.h * sizeof(Pixel);
  _textureBytes += upload.Bytes;
}

void PageTextures::UploadPacked(Upload& upload, const DrawList::Batch& batch, const std::optional<SDL_Rect>& part) {
  const Texture& page = *batch.Page;
  // Band by band, so that no more than a few rows of the page are in memory beside the texture.
  auto path = page.Path;
  BitmapReader reader(path += batch.IsHalfSize ? Texture::HalfSizeExtension : Texture::Extension);
  upload.PageSize = {reader.Width(), reader.Height()};
  const SDL_Rect whole{0, 0, reader.Width(), reader.Height()};
  const SDL_Rect area = !part ? whole : part->w > 0 ? *part : PartUsed(_list, batch, upload.PageSize);
  MakeTexture(upload, batch, area);
  for (Bitmap* band = &reader.Next(); !band->Pixels.empty(); band = &reader.Next()) {
    const int top = std::max(area.y, reader.Row()), bottom = std::min(area.y + area.h, reader.Row() + band->Height);
    if (top >= bottom) continue;
    if (batch.IsGrey) MakeGrey(*band);
    const SDL_Rect rows{0, top - area.y, area.w, bottom - top};
    FindClearSquares(upload, rows, &band->At(area.x, top - reader.Row()), band->Width);
    SDL_UpdateTexture(upload.Handle, &rows, &band->At(area.x, top - reader.Row()), band->Width * sizeof(Pixel));
  }
}

void PageTextures::UploadGlyphs(Upload& upload, const DrawList::Batch& batch) {
  // Only the rows that its glyphs take, with room for more, so that a page of glyphs begun late holds little; made
  // anew when they pass them.
  const AlphaBitmap& alpha = batch.Page->Alpha;
  const int inked = std::clamp(alpha.UsedRows, 0, alpha.Height);
  if (upload.Handle && inked > upload.PartSize.y) DestroyTexture(upload);
  constexpr int RowsAtATime = 64;
  const int rows = upload.Handle ? upload.PartSize.y
                                 : std::min(alpha.Height, (inked + std::max(inked / 8, RowsAtATime) + RowsAtATime - 1) /
                                                              RowsAtATime * RowsAtATime);
  upload.PageSize = {alpha.Width, alpha.Height};
  MakeTexture(upload, batch, {0, 0, alpha.Width, rows});
  alpha.ForEachWhiteBand([&](const Bitmap& band, int top) {
    if (top >= rows) return;
    const SDL_Rect within{0, top, band.Width, std::min(band.Height, rows - top)};
    FindClearSquares(upload, within, band.Pixels.data(), band.Width);
    SDL_UpdateTexture(upload.Handle, &within, band.Pixels.data(), band.Width * sizeof(Pixel));
  });
}

// The room left in a texture of a page's pictures, as a skyline of the rows that they take along its width.
struct PictureRoom {
  PictureRoom(int width, int height) : Nodes(width) { stbrp_init_target(&Context, width, height, Nodes.data(), width); }
  PictureRoom(const PictureRoom&) = delete;
  PictureRoom& operator=(const PictureRoom&) = delete;

  stbrp_context Context;
  std::vector<stbrp_node> Nodes;
};

Vec2 PageTextures::Upload::UvOf(Vec2 uv, int picture) const {
  if (Moves.empty()) return (uv * Vec2(PageSize) - Vec2(PartAt)) / Vec2(PartSize);
  const Vec2 texel = uv * Vec2(PageSize);
  const glm::ivec2 move = picture >= 0 && Moves[picture] ? *Moves[picture] : glm::ivec2(0);
  return (texel + Vec2(move)) / Vec2(PartSize);
}

bool PageTextures::HoldPictures(Upload& upload, const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  if (upload.Moves.empty()) {
    upload.Page = &page;
    upload.Scale = batch.IsHalfSize ? 2 : 1;
    upload.PageSize = {page.Width / upload.Scale, page.Height / upload.Scale};
    upload.Moves.assign(page.Pictures.size(), std::nullopt);
  }
  if (!FindBatchPictures(upload, batch)) return GiveUpHolding(upload);
  // A page whose pixels changed is put in again whole.
  const bool isStale = upload.Handle && upload.Version != page.Version;
  if (_newPictures.empty() && upload.Handle && !isStale) return true;
  if (!PlaceNewPictures(upload, page)) return GiveUpHolding(upload);
  const glm::ivec2 held = upload.HeldSize;
  if (upload.Handle && held.x <= upload.PartSize.x && held.y <= upload.PartSize.y && !isStale) {
    UploadPictures(upload, batch, _newPictures);
    return true;
  }
  return MakeHeldAnew(upload, batch) || GiveUpHolding(upload);
}

bool PageTextures::GiveUpHolding(Upload& upload) {
  DestroyTexture(upload);
  upload.Moves.clear();
  upload.Room.reset();
  upload.HeldSize = glm::ivec2(0);
  upload.PartAt = upload.PartSize = glm::ivec2(0);
  upload.IsWhole = true;
  return false;
}

bool PageTextures::FindBatchPictures(const Upload& upload, const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  // Each triangle is drawn from the place of one picture, all of its corners in it.
  _batchPictures.clear();
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    const Vec2 at = _list.Vertices()[i].Uv * Vec2(page.Width, page.Height);
    _batchPictures.push_back(page.PictureAt(at.x, at.y, _batchPictures.empty() ? -1 : _batchPictures.back()));
  }
  _newPictures.clear();
  for (size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
    const int picture = _batchPictures[_list.Indices()[i]];
    if (picture < 0 || _batchPictures[_list.Indices()[i + 1]] != picture ||
        _batchPictures[_list.Indices()[i + 2]] != picture) {
      return false;
    }
    if (!upload.Moves[picture] && std::ranges::find(_newPictures, picture) == _newPictures.end()) {
      _newPictures.push_back(picture);
    }
  }
  return true;
}

int PageTextures::Squared(int side) {
  return (side + OpaqueSquareTexels - 1) / OpaqueSquareTexels * OpaqueSquareTexels;
}

int PageTextures::HeldWidth(const Upload& upload) { return std::min(Squared(upload.PageSize.x), 2048); }

bool PageTextures::PlaceNewPictures(Upload& upload, const Texture& page) {
  const int scale = upload.Scale;
  const auto sizeOf = [&](int picture) {
    const Texture::Place& place = page.Pictures[picture];
    return glm::ivec2(place.Width, place.Height) / scale;
  };
  // Beyond this share of the page, the pictures are held in the page as it is.
  constexpr double MostHeldShare = 0.5;
  double area = 0;
  for (size_t i = 0; i < upload.Moves.size(); ++i) {
    if (upload.Moves[i] || std::ranges::find(_newPictures, static_cast<int>(i)) != _newPictures.end()) {
      const glm::ivec2 size = sizeOf(static_cast<int>(i));
      area += static_cast<double>(Squared(size.x)) * Squared(size.y);
    }
  }
  if (area > MostHeldShare * upload.PageSize.x * upload.PageSize.y) return false;
  if (!upload.Room) upload.Room = std::make_shared<PictureRoom>(HeldWidth(upload), 2 * upload.PageSize.y);
  std::vector<stbrp_rect> placed;
  for (const int picture : _newPictures) {
    const glm::ivec2 size = sizeOf(picture);
    placed.push_back({.id = picture, .w = Squared(size.x), .h = Squared(size.y)});
  }
  if (!placed.empty() && !stbrp_pack_rects(&upload.Room->Context, placed.data(), static_cast<int>(placed.size()))) {
    return false;
  }
  for (const stbrp_rect& rect : placed) {
    const Texture::Place& place = page.Pictures[rect.id];
    upload.Moves[rect.id] = glm::ivec2(rect.x, rect.y) - glm::ivec2(place.X, place.Y) / scale;
    upload.HeldSize = glm::max(upload.HeldSize, glm::ivec2(rect.x + rect.w, rect.y + rect.h));
  }
  return true;
}

bool PageTextures::MakeHeldAnew(Upload& upload, const DrawList::Batch& batch) {
  // Made anew with room for more, and every picture held put in it again: no wider than the pictures reach, so that a
  // few small ones take a small texture.
  DestroyTexture(upload);
  constexpr int TexelsAtATime = 64;
  const auto withRoom = [&](int side) {
    return (side + std::max(side / 8, TexelsAtATime) + TexelsAtATime - 1) / TexelsAtATime * TexelsAtATime;
  };
  const glm::ivec2 held = upload.HeldSize;
  const int wide = std::min(withRoom(held.x), HeldWidth(upload)), height = withRoom(held.y);
  if (static_cast<double>(wide) * height >= static_cast<double>(upload.PageSize.x) * upload.PageSize.y) return false;
  GiveBackBefore(batch);
  upload.Handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, wide, height);
  if (!upload.Handle) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
  SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_BLEND);
  upload.PartAt = {0, 0};
  upload.PartSize = {wide, height};
  upload.Bytes = static_cast<size_t>(wide) * height * sizeof(Pixel);
  _textureBytes += upload.Bytes;
  upload.SquaresWide = wide / OpaqueSquareTexels;
  upload.OpaqueSquares.assign(static_cast<size_t>(upload.SquaresWide) * (height / OpaqueSquareTexels), true);
  _newPictures.clear();
  for (size_t i = 0; i < upload.Moves.size(); ++i) {
    if (upload.Moves[i]) _newPictures.push_back(static_cast<int>(i));
  }
  UploadPictures(upload, batch, _newPictures);
  upload.Version = batch.Page->Version;
  upload.IsNew = true;
  return true;
}

void PageTextures::UploadPictures(Upload& upload, const DrawList::Batch& batch, const std::vector<int>& pictures) {
  const Texture& page = *batch.Page;
  auto path = page.Path;
  BitmapReader reader(path += batch.IsHalfSize ? Texture::HalfSizeExtension : Texture::Extension);
  if (glm::ivec2(reader.Width(), reader.Height()) != upload.PageSize) {
    throw ContentError(fmt::format("{}: the page is not of the size that its index gives", path.string()));
  }
  const int scale = upload.Scale;
  // Band by band, and only those that the pictures meet.
  while (reader.NextRows() > 0) {
    const int top = reader.NextRow(), bottom = top + reader.NextRows();
    const auto meets = [&](int picture) {
      const Texture::Place& place = page.Pictures[picture];
      return place.Y / scale < bottom && (place.Y + place.Height) / scale > top;
    };
    if (std::ranges::none_of(pictures, meets)) {
      reader.Skip();
      continue;
    }
    Bitmap& band = reader.Next();
    if (batch.IsGrey) MakeGrey(band);
    for (const int picture : pictures) {
      if (!meets(picture)) continue;
      const Texture::Place& place = page.Pictures[picture];
      const glm::ivec2 from = glm::ivec2(place.X, place.Y) / scale,
                       size = glm::ivec2(place.Width, place.Height) / scale;
      const int first = std::max(from.y, top), last = std::min(from.y + size.y, bottom);
      const glm::ivec2 at = glm::ivec2(from.x, first) + *upload.Moves[picture];
      const SDL_Rect rows{at.x, at.y, size.x, last - first};
      const Pixel* pixels = &band.At(from.x, first - top);
      FindClearSquares(upload, rows, pixels, band.Width);
      SDL_UpdateTexture(upload.Handle, &rows, pixels, band.Width * sizeof(Pixel));
    }
  }
}

void PageTextures::FindClearSquares(Upload& upload, const SDL_Rect& rows, const Pixel* pixels, int stride) {
  if (upload.OpaqueSquares.empty()) return;
  for (int row = 0; row < rows.h; ++row) {
    const Pixel* line = pixels + static_cast<ptrdiff_t>(row) * stride;
    const size_t squares =
        static_cast<size_t>((rows.y + row) / OpaqueSquareTexels) * upload.SquaresWide + rows.x / OpaqueSquareTexels;
    int x = 0;
    // A square's row at a time, as words whose highest byte is the alpha.
    for (; x + OpaqueSquareTexels <= rows.w; x += OpaqueSquareTexels) {
      uint32_t words[OpaqueSquareTexels];
      std::memcpy(words, line + x, sizeof words);
      uint32_t all = words[0];
      for (int i = 1; i < OpaqueSquareTexels; ++i) all &= words[i];
      if (all >> 24 != 255) upload.OpaqueSquares[squares + static_cast<size_t>(x / OpaqueSquareTexels)] = false;
    }
    if (x < rows.w && std::any_of(line + x, line + rows.w, [](const Pixel& pixel) { return pixel.A != 255; })) {
      upload.OpaqueSquares[squares + static_cast<size_t>(x / OpaqueSquareTexels)] = false;
    }
  }
}

bool PageTextures::AreTexelsOpaque(const DrawList::Batch& batch, const Upload& upload) const {
  if (batch.VertexCount == 0) return false;
  const Texture& page = *batch.Page;
  const Vec2 pagePixels(page.Width, page.Height), copyPixels(upload.PageSize);
  // Picture by picture, as the vertices of one come together: the box of the texture coordinates within each, with the
  // texels round it that a sample on its edge filters.
  int picture = -1;
  Bounds uv;
  const auto isOpaque = [&] {
    // A sample filters the two texels whose centres lie nearest it along each axis; a little is added for the
    // rounding of the coordinates.
    constexpr float Rounding = 1.0f / 64;
    const glm::ivec2 from = glm::ivec2(glm::floor(uv.Min * copyPixels - 0.5f - Rounding));
    const glm::ivec2 to = glm::ivec2(glm::floor(uv.Max * copyPixels - 0.5f + Rounding)) + 2;
    return upload.IsOpaque({from.x, from.y, to.x - from.x, to.y - from.y});
  };
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    const Vec2 at = _list.Vertices()[i].Uv;
    const int of = page.Pictures.empty() ? -1 : page.PictureAt(at.x * pagePixels.x, at.y * pagePixels.y, picture);
    if (i == batch.FirstVertex || of != picture) {
      if (i != batch.FirstVertex && !isOpaque()) return false;
      picture = of;
      uv = {at, at};
    } else {
      uv = uv.Union({at, at});
    }
  }
  return isOpaque();
}

bool PageTextures::Upload::IsOpaque(const SDL_Rect& texels) const {
  int left = texels.x - PartAt.x, top = texels.y - PartAt.y;
  if (!Moves.empty()) {
    // Only within one picture's place, found by the box's middle: its corner may lie on an edge that the place beside
    // it shares.
    const int picture = Page->PictureAt((static_cast<float>(texels.x) + static_cast<float>(texels.w) / 2) * Scale,
                                        (static_cast<float>(texels.y) + static_cast<float>(texels.h) / 2) * Scale);
    if (picture < 0 || !Moves[picture]) return false;
    const Texture::Place& place = Page->Pictures[picture];
    if (texels.x < place.X / Scale || texels.y < place.Y / Scale ||
        texels.x + texels.w > (place.X + place.Width) / Scale ||
        texels.y + texels.h > (place.Y + place.Height) / Scale) {
      return false;
    }
    left = texels.x + Moves[picture]->x, top = texels.y + Moves[picture]->y;
  }
  if (OpaqueSquares.empty() || left < 0 || top < 0 || left + texels.w > PartSize.x || top + texels.h > PartSize.y ||
      texels.w <= 0 || texels.h <= 0) {
    return false;
  }
  for (int y = top / OpaqueSquareTexels; y <= (top + texels.h - 1) / OpaqueSquareTexels; ++y) {
    for (int x = left / OpaqueSquareTexels; x <= (left + texels.w - 1) / OpaqueSquareTexels; ++x) {
      if (!OpaqueSquares[static_cast<size_t>(y) * SquaresWide + x]) return false;
    }
  }
  return true;
}

void PageTextures::GiveBackBefore(const DrawList::Batch& batch) {
  const double now = FrameClock::Time();
  const auto isDrawn = [&](const auto& key) {
    return std::ranges::any_of(_list.Batches(), [&](const DrawList::Batch& drawn) {
      return std::tuple(drawn.Page, drawn.IsGrey, drawn.IsHalfSize) == key;
    });
  };
  for (auto entry = _uploads.begin(); entry != _uploads.end();) {
    const auto& [page, isGrey, isHalfSize] = entry->first;
    const bool isOtherSize = page == batch.Page && isGrey == batch.IsGrey && isHalfSize != batch.IsHalfSize;
    if ((!isOtherSize && now - entry->second.LastDrawn < page->UnseenLife) || isDrawn(entry->first)) {
      ++entry;
    } else {
      DestroyTexture(entry->second);
      entry = _uploads.erase(entry);
    }
  }
  LetGoOfTextures();
}

void PageTextures::DestroyTexture(Upload& upload) {
  if (upload.Handle) SDL_DestroyTexture(upload.Handle);
  upload.Handle = nullptr;
  _textureBytes -= upload.Bytes;
  upload.Bytes = 0;
  _isTextureDestroyed = true;
}

void PageTextures::LetGoOfTextures() {
  if (!std::exchange(_isTextureDestroyed, false)) return;
  // Of no area, so that it draws no pixel.
  const SDL_Vertex nothing[3] = {};
  SDL_RenderGeometry(_renderer, nullptr, nothing, 3, nullptr, 0);
  SDL_RenderFlush(_renderer);
  // A pass still queued in the driver holds the pages that it draws from, so it is finished first: else the page
  // made next is added to the one given back.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(_renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
  }
#ifdef __GLIBC__
  // The driver's copies of pages and its blocks for passes come from the heap: what they left free is handed back
  // before the new page takes its own.
  malloc_trim(0);
#endif
}

void PageTextures::UnloadUnseenPages() {
  const double now = FrameClock::Time();
  if (now - _lastUnloading < UnloadingInterval) return;
  _lastUnloading = now;
  for (auto entry = _uploads.begin(); entry != _uploads.end();) {
    if (now - entry->second.LastDrawn < std::get<const Texture*>(entry->first)->UnseenLife) {
      ++entry;
    } else {
      DestroyTexture(entry->second);
      entry = _uploads.erase(entry);
    }
  }
}

}  // namespace Hearth::Engine
