// One frame's triangles in drawing order, batched by texture and clip. Filling it needs no window.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/color.h"

namespace Hearth::Engine {

class CoverGrid;
class ScreenCover;

struct MeshVertex {
  Vec2 Position{0};
  // From (0, 0) at the sprite's bottom left to (1, 1) at its top right. Pictures do not repeat.
  Vec2 Uv{0.5f};
  Color Tint;
};

// The side from which a partly filled picture grows. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

// Leaves what a vector grows by unset, for the draw list, which writes it at once: setting it to zero first was a
// pass over every vertex of every frame.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <class U>
  explicit UnsetAllocator(const UnsetAllocator<U>&) {}

  template <class U>
  void construct(U* place) {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};

// The draw list's vertices or indices. Its vector keeps the room that it has grown to, with what lies past the count
// left unset: adding within that room is a sum, where a vector's resize is a call for every picture.
template <class T>
class UnsetVector {
 public:
  size_t size() const { return _count; }
  const T* data() const { return _items.data(); }
  T* data() { return _items.data(); }
  const T& operator[](size_t i) const { return _items[i]; }
  operator std::span<const T>() const { return {_items.data(), _count}; }

  // Room for `count` more at the end, which the caller writes.
  T* Grow(size_t count) {
    if (_count + count > _items.size()) [[unlikely]]
      _items.resize(std::max(2 * _items.size(), _count + count));
    return _items.data() + std::exchange(_count, _count + count);
  }
  // Keeps the first `count`.
  void CutTo(size_t count) { _count = std::min(count, _count); }
  void clear() { _count = 0; }

 private:
  std::vector<T, UnsetAllocator<T>> _items;
  size_t _count = 0;
};

class DrawList {
 public:
  // Pixels on screen to a pixel of picture, below which the half-size copy looks smoother.
  static constexpr float HalfSizeBelow = 0.5f;

  // Applies to whatever is drawn next.
  struct State {
    // From the coordinates given to the Draw methods to screen units.
    Affine Transform;
    Color Tint;
    bool IsGrey = false;
    // In screen units.
    std::optional<Bounds> Clip;
    // Whether to read the pages' half-size copies. Unset, each picture chooses by its own size on screen.
    std::optional<bool> IsHalfSize;
    // Of the transform's scale, the share that comes and goes, as a pulse does: a picture chooses its copy by its size
    // without it, so that it keeps the same copy through the pulse rather than flip between the two in each one.
    float PassingScale = 1;
    // Whether every pixel of what is drawn is opaque, its texels and its tints, so that it may replace what lies under
    // it rather than be blended over it: the same pixels, for less of the rasteriser's work.
    bool IsOpaque = false;
  };

  // Restores the state when it ends.
  class Scope {
   public:
    explicit Scope(DrawList& list) : _list(list), _saved(list.Current) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { _list.Current = _saved; }

   private:
    DrawList& _list;
    State _saved;
  };

  struct Vertex {
    Vec2 Position;
    std::array<uint8_t, 4> Tint;
    Vec2 Uv;
  };
  static std::array<uint8_t, 4> TintOf(Color color);

  // One draw call. Its indices count from its first vertex.
  struct Batch {
    const Texture* Page;
    bool IsGrey;
    bool IsHalfSize;
    std::optional<Bounds> Clip;
    // Drawn without blending.
    bool IsOpaque = false;
    size_t FirstVertex = 0, VertexCount = 0;
    size_t FirstIndex = 0, IndexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  State Current;
  // From the space of the drawable being drawn, world or screen, to screen units.
  Affine View;
  // Where set, what the drawable being drawn leaves out where it lies wholly under this, as it would be hidden.
  const CoverGrid* Cover = nullptr;
  // Where set, the opaque cores that the screen draws over the world in this frame: what the drawable being drawn
  // leaves out where it lies wholly under them.
  const ScreenCover* Overlaid = nullptr;
  // Where set, the opaque cores of what is drawn are noted there: of pictures drawn whole with their opaque tint, and
  // of plain opaque shapes.
  ScreenCover* NoteCores = nullptr;
  // Where set, and NoteCores is not, only the boxes inside those cores are noted, in OpaqueBoxes.
  bool NotesBoxes = false;

  // Draws in the space that `world` places, such as a node's WorldTransform.
  void SetTransform(const Affine& world) { Current.Transform = View * world; }
  // Narrows the clip to the upright screen box around `box`.
  void ClipTo(const Bounds& box);
  // Whether any of `box` could show through the clip and on the screen.
  bool IsVisible(const Bounds& box) const;
  // Window pixels to one unit of the current transform.
  float PixelScale() const;

  // Stretched over `box`; a box with Min and Max exchanged mirrors it.
  void DrawSprite(const Sprite& sprite, const Bounds& box, Color color = {});
  // Convex parts that together make up the convex `outline` less the convex `hole`, none over another.
  static std::vector<std::vector<Vec2>> PartsAround(std::vector<Vec2> outline, std::span<const Vec2> hole);
  // Only these convex parts of the picture, in the coordinates of its outline; none draws nothing.
  void DrawSpriteParts(const Sprite& sprite, const Bounds& box, std::span<const std::vector<Vec2>> parts,
                       Color color = {});
  // The picture as DrawSprite draws it, its core noted, but only these convex parts of it, in the coordinates of its
  // outline: for a picture of which the rest lies under opaque pictures drawn after it.
  void DrawSpriteShowing(const Sprite& sprite, const Bounds& box, std::span<const std::vector<Vec2>> parts,
                         Color color = {});
  // A corner of a part, in the coordinates of the picture's outline, and where PageAt puts it on the page.
  struct PartCorner {
    Vec2 At;
    Vec2 Uv;
  };
  // Where a point in the coordinates of the picture's outline lies on its page, as drawing it puts it.
  static Vec2 PageAt(const Sprite& sprite, Vec2 at) { return PageOf(sprite).Apply(at); }
  // The same, with the parts one after another: each of `sizes` counts the corners of the next one.
  void DrawSpriteParts(const Sprite& sprite, const Bounds& box, std::span<const PartCorner> corners,
                       std::span<const uint8_t> sizes, Color color = {});
  // A pixel of border takes `borderScale` units, or less where the box is too small for the borders. What lies within
  // `hidden`, a convex polygon in the box's coordinates from 0 to 1, is not drawn, for a picture of which that part
  // lies under an opaque picture drawn after it.
  void DrawSliced(const Sprite& sprite, const Bounds& box, Color color = {}, float borderScale = 1,
                  std::span<const Vec2> hidden = {});
  void DrawFilled(const Sprite& sprite, const Bounds& box, FillFrom from, float amount, Color color = {});
  void DrawBox(const Bounds& box, Color color) { DrawSprite(Sprites::White(), box, color); }
  // Covers `box` except for a round hole, whose edge fades over `softness`.
  void DrawDimmer(const Bounds& box, Vec2 center, float radius, float softness, Color color);
  // Three indices to a triangle.
  void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices);
  // Vertices made once and kept: positions in the current transform's space, coordinates on the page, and tints as
  // the list holds them. The current tint and grey apply as they do to everything else.
  // Where `overlaid` is given, the triangles that lie wholly under its cores are left out.
  void DrawVertices(const Texture& page, std::span<const Vertex> vertices, std::span<const int> indices,
                    const ScreenCover* overlaid = nullptr);
  void DrawQuad(const Texture& page, const Bounds& box, const Bounds& uv, Color color, bool isHalfSize = false);

  // Blends `shade` over all that the list holds so far, and over the background, as a box of it over the whole screen
  // drawn here would, without a pass of its own over the screen's pixels. A plain shape's colour is its tint, which
  // takes the blend exactly. A picture's colour is its texels times its tint, and only the tint can change: it is
  // scaled as the blend changes a colour of the level that pictures are on average, so that the darkest and brightest
  // texels of a shaded picture are a few levels off the blend.
  void ShadeAll(Color shade);
  // What the background is drawn as: the camera's, shaded as ShadeAll shaded what the list held.
  Color BackgroundOf(Color background) const;

  // Moves each batch back into an earlier one of the same state wherever nothing drawn in between overlaps it, so that
  // the same picture takes fewer draw calls.
  void MergeBatches();
  // Adds what another list holds after what this one does, as if it had been drawn here.
  void Append(const DrawList& other);

  // Marks that what is drawn from here on lies over all that was drawn before, which a window may then keep as a
  // picture of its own: what is drawn after the mark starts a batch of its own, and merging moves no batch across it.
  void MarkOver() { _firstOver = _batches.size(); }
  // The first batch drawn after the mark, which may be one past the last, or none where the list has no mark.
  std::optional<size_t> FirstOver() const {
    return _firstOver == NoMark ? std::nullopt : std::optional<size_t>(_firstOver);
  }

  // An upright box, in screen units, that the list paints wholly opaque from the triangle at a place in its drawing
  // order on: inside the core of a picture noted in `NoteCores`, the place that of the picture's first triangle.
  struct OpaqueBox {
    Bounds Box;
    size_t Triangle = 0;
  };
  // In the order of their places, which merging and adding another list keep up to date.
  std::span<const OpaqueBox> OpaqueBoxes() const { return _opaqueBoxes; }

  void Clear();
  const std::vector<Batch>& Batches() const { return _batches; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const int> Indices() const { return _indices; }

 private:
  // Returns the index, within the batch, of the first of the vertices that the caller then adds.
  int Reserve(const Texture& page, bool isHalfSize, size_t vertexCount, size_t indexCount);
  [[gnu::noinline]] Batch& AddBatch(const Texture& page, bool isGrey, bool isHalfSize);
  // A convex polygon of a picture, in the coordinates of its outline, with the tint in bytes.
  void DrawPolygon(const Sprite& sprite, const Bounds& box, bool isHalfSize, std::span<const Vec2> corners,
                   std::array<uint8_t, 4> tint);
  // A convex polygon, its corners put on the screen by `place` and on the page by `texture`.
  void DrawPolygon(const Texture& page, bool isHalfSize, const Affine& place, const Affine& texture,
                   std::span<const Vec2> corners, std::array<uint8_t, 4> tint);
  // Notes the part of a picture's core, in the coordinates of its outline, that lies within `part`, as `place` puts
  // the outline on the screen, and where `isBoxed`, the box inside it in OpaqueBoxes.
  void NoteCore(const Sprite& sprite, const Affine& place, const Bounds& part, bool isBoxed = true);
  // Where a core noted now may lie: on the screen and within the clip.
  Bounds NotedWithin() const;
  // Notes the box inside a convex polygon on the screen, within `within`, as painted opaque from the next triangle on.
  void NoteBox(std::span<const Vec2> convex, const Bounds& within);
  // The same for the whole core of a picture, in the coordinates of its outline, as `place` puts the outline on the
  // screen: where it keeps the picture upright, from the box inside the core that the picture keeps.
  void NoteBoxOf(const Sprite& sprite, const Affine& place);
  // The box inside the picture's core, in the coordinates of its outline, empty where it has none.
  const Bounds& CoreBoxOf(const Sprite& sprite);
  // Notes the core of the whole picture stretched over `box`, where it is drawn with an opaque tint.
  void NoteWholeCore(const Sprite& sprite, const Bounds& box, Color color);
  bool PrefersHalfSize(const Sprite& sprite, Vec2 size) const;
  // From the coordinates of the picture's outline to those of its page.
  static Affine PageOf(const Sprite& sprite) {
    return {{sprite.Uv.Size().x, 0}, {0, sprite.Uv.Size().y}, sprite.Uv.Min};
  }
  Color Shade(Color color) const;
  void DrawRadial(const Sprite& sprite, const Bounds& box, float turns, Color color);

  // The batch's area on screen, within its clip.
  Bounds AreaOf(const Batch& batch) const;
  // Of MergeBatches: into `_mergedParts`, the batches that each merged batch draws, in their order. Returns how many
  // merged batches there are, and the first that took another, or the number of batches where none did.
  std::pair<size_t, size_t> GroupAlike();
  // Into `_mergedBatches` and the list's vertices and indices, the merged batches from `firstChanged` on.
  void JoinGroups(size_t firstChanged, size_t groups);
  // Moves each opaque box from `firstIndex` on to where the first triangle of its picture went.
  void MoveOpaqueBoxes(size_t firstIndex);

  static constexpr size_t NoMark = static_cast<size_t>(-1);

  std::vector<Batch> _batches;
  size_t _firstOver = NoMark;
  // What ShadeAll blended over the background, one shade after another.
  std::vector<Color> _backgroundShades;
  UnsetVector<Vertex> _vertices;
  UnsetVector<int> _indices;
  std::vector<OpaqueBox> _opaqueBoxes;
  // Of each picture noted, the box inside its core in the coordinates of its outline, kept from frame to frame.
  struct CoreBox {
    bool IsFound = false;
    const Vec2* Core = nullptr;
    size_t Corners = 0;
    Bounds Box;
  };
  std::unordered_map<const Sprite*, CoreBox> _coreBoxes;
  // Kept between frames, so that merging allocates nothing.
  std::vector<Batch> _mergedBatches;
  std::vector<std::vector<size_t>> _mergedParts;
  std::vector<Bounds> _mergedAreas;
  std::vector<Vertex> _mergedVertices;
  std::vector<int> _mergedIndices;
  // Of each batch before merging, where its first index lies after.
  std::vector<size_t> _mergedFirstIndices;
};

}  // namespace Hearth::Engine
