// A component that draws. The world is drawn before the screen; within each, by sorting layer, then by order, then
// by age.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace Hearth::Engine {

class CoverGrid;
class ScreenCover;
struct Sprite;
class DrawSet;
class SortingGroup;

// Attributes: layer, order. An override of a hook calls this class's.
class Drawable : public Component {
 public:
  ~Drawable() override { Leave(); }

  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order);
  // Placed in screen units, whatever the camera does.
  bool IsOnScreen() const { return _isOnScreen; }
  void SetOnScreen(bool isOnScreen);

  // One of the names in content/sorting_layers.txt; "Default" at first.
  void SetSortingLayer(std::string_view name);
  const std::string& SortingLayer() const;

  // The list's transform is the node's, and its state is restored afterwards. Must not change the tree.
  virtual void Draw(DrawList& list) = 0;
  // The box in the node's space outside which nothing is drawn. Without one it is drawn wherever the camera is. It is
  // asked again only after Changed or a move.
  virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }

  // One picture, drawn as DrawList::DrawSprite draws it after `Current.IsGrey |= IsGrey`; no picture draws nothing.
  struct StillPicture {
    const Sprite* Picture = nullptr;
    Bounds Box;
    Color Tint;
    bool IsGrey = false;
  };
  // Where it answers, its set draws that instead of calling Draw, and asks again only after Changed or a move.
  virtual std::optional<StillPicture> Still() const { return std::nullopt; }

 protected:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  // LocalBounds or Still would answer otherwise.
  void Changed();

 private:
  friend class DrawSet;
  friend class SortingGroup;

  void OnPlaceChanged() override { Changed(); }
  void Join();
  void Leave();

  int _order = 0;
  bool _isOnScreen = false;
  // Relative to "Default".
  int _layer = 0;
  uint32_t _age = 0;
  DrawSet* _set = nullptr;
  size_t _slot = 0;
};

// The enabled drawables that are sorted against each other: the scene's, or one group's.
class DrawSet {
 public:
  DrawSet() = default;
  DrawSet(const DrawSet&) = delete;
  DrawSet& operator=(const DrawSet&) = delete;
  ~DrawSet();

  void Add(Drawable& member);
  void Remove(Drawable& member);
  // Draws those that are in view, but for those of the world in layers below `coverLayer` that lie wholly under
  // `cover`, and those of the world that lie wholly under the opaque cores of what is on the screen: those the list
  // holds, or where `screenFirst` is given, those that its members on the screen draw into it, noted in `cores`.
  // Where it is given, the list is marked where the members on the screen start (see DrawList::MarkOver).
  void Draw(DrawList& list, const Affine& worldView, const CoverGrid* cover = nullptr, int coverLayer = 0,
            DrawList* screenFirst = nullptr, ScreenCover* cores = nullptr);

 private:
  friend class Drawable;

  // What a frame needs of each member is kept from one frame to the next and read again only after a change, so
  // that culling, sorting and drawing the many that stand still read none of them nor their nodes. A slot is never
  // moved to another; a free one is taken again under a new generation.
  // Culling reads only a `Reach` of each, and drawing the two lines of the `Member` of those in view.
  struct alignas(64) Member {
    uint64_t Rank;
    uint32_t Age;
    uint32_t Generation;
    bool IsOnScreen;
    Drawable* Owner;
    Affine Transform;
    std::optional<Drawable::StillPicture> Still;
  };
  static_assert(sizeof(Member) == 128);
  enum class Under : uint8_t { Unknown, None, Some, All };
  // Apart from the rest, by slot, so that the walk over all members reads a third of a line of each.
  struct Reach {
    Bounds World;
    bool IsStale;
    bool IsBounded;
    // How much of it the cover hid when it was last looked at, and the low half of the cover's version then: it would
    // take four billion changes of the cover between two looks to mistake one for another.
    Under Covered;
    uint32_t CoverSeen;
  };
  static_assert(sizeof(Reach) == 24);

  // The sort key of a member as it was when it was last in view.
  struct Sorted {
    uint64_t Rank;
    uint32_t Age;
    uint32_t Slot;
    uint32_t Generation;

    bool operator<(const Sorted& other) const { return Rank != other.Rank ? Rank < other.Rank : Age < other.Age; }
  };

  // Every `BlockSize` places of the kept order in a row make a block, and a frame passes over a block in one step
  // where its members' boxes, as they were when it last walked them, all lie out of view and none has changed since.
  // Within a layer the order follows the depth on the screen, so that much of what is out of view lies in such runs.
  static constexpr size_t BlockSize = 16;
  struct Block {
    // Around all of its members' boxes.
    Bounds World;
    // All of them are bounded, none has changed since, and none has moved to or from another place.
    bool CanPass = false;
  };
  // The place in `_order` changed, or the member there did.
  void Unsettle(size_t place) {
    if (place / BlockSize < _blocks.size()) _blocks[place / BlockSize].CanPass = false;
  }
  void Stale(size_t slot) {
    _reaches[slot].IsStale = true;
    Unsettle(_placeOf[slot]);
  }
  // Each place from `first` on holds another member now.
  void Replaced(size_t first);

  // Into `_visible`, in the kept order, the members that lie in view and that the cover does not hide, a block of
  // them passed over where it can be.
  void FindVisible(const Bounds& visibleWorld, const CoverGrid* cover, int coverLayer);
  // Sorts the kept order again where those in view are out of order, and notes where its members moved.
  void KeepOrderSorted();
  // Draws those in view from `from` up to `to`, but for those of the world wholly under `overlaid`.
  void DrawMembers(DrawList& list, const Affine& worldView, bool isWorldHalfSize, const CoverGrid* cover,
                   int coverLayer, const ScreenCover* overlaid, size_t from, size_t to);
  void Refresh(size_t slot);
  Under LookUnder(size_t slot, const CoverGrid& cover);
  // A still picture that the cover hides some of, drawn as far as it shows.
  void DrawCut(DrawList& list, size_t slot, const CoverGrid& cover);
  void DropLeavers();
  // Puts the records in the order of drawing, so that a frame reads them one after another.
  void Rearrange();

  std::vector<Member> _members;
  std::vector<Reach> _reaches;
  std::vector<uint32_t> _freeSlots;
  // Every member, in the order of the last frame, so that the next one finds those in view almost sorted.
  std::vector<Sorted> _order;
  // By slot, where its member is in `_order`.
  std::vector<uint32_t> _placeOf;
  std::vector<Block> _blocks;
  bool _hasLeavers = false;
  bool _isScattered = false;
  std::vector<Sorted> _visible;
  // The cover that the reaches' `Covered` speaks of.
  const CoverGrid* _cover = nullptr;
  // What shows of each still picture that the cover hides some of, once drawn, until the cover changes over it or it
  // changes: its parts' corners, with their places on the page, and sizes in `_cutCorners` and `_cutSizes`, none
  // where all of it is hidden.
  struct Cut {
    bool IsMade = false;
    // The cover hides none of it after all.
    bool IsWhole = false;
    uint16_t Parts = 0;
    uint32_t FirstCorner = 0, Corners = 0, FirstPart = 0;
  };
  void MakeCut(Cut& cut, const Member& member, const CoverGrid& cover);
  void DropCut(Cut& cut);
  // Copies the cuts' corners and sizes, without those no longer used, in the order of the slots.
  void PackCuts();

  // By slot, beside the records, where the cover has reached any.
  std::vector<Cut> _cuts;
  // The parts of all cuts in one place, so that drawing them reads one run of memory rather than a block for each.
  std::vector<DrawList::PartCorner> _cutCorners;
  std::vector<uint8_t> _cutSizes;
  // How many of `_cutCorners` some cut still uses.
  size_t _cutCornersUsed = 0;
};

// Replaces the list's contents with the whole scene as it stands.
void DrawScene(DrawList& list);

// While set, what the world draws in layers below `layer` is left out wherever the cover's opaque pictures, drawn in
// that layer or above it, wholly hide it: a drawable wholly under it is not drawn, and others are handed it in the
// list's Cover. The cover outlives its use, or is unset first.
void HideUnderCover(const CoverGrid* cover, std::string_view layer = {});

}  // namespace Hearth::Engine
