#include "engine/render/drawable.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/render/cover.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/view.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {
namespace {

// Bottom first. Layers are numbered from "Default", so that a drawable that never names one needs no content.
struct SortingLayers {
  static constexpr bool OutlivesReset = true;

  int IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) throw ContentError(fmt::format("unknown sorting layer \"{}\"", name));
    return static_cast<int>(found - Names.begin());
  }

  std::vector<std::string> Names = SplitWords(Content::Read("sorting_layers.txt"), "\r\n");
  int Default = IndexOf("Default");
};

struct SceneDrawables {
  DrawSet Ungrouped;
  // What the screen draws, before it is added after the world, and the opaque cores that it notes.
  DrawList ScreenList;
  ScreenCover Cores;
  uint32_t LastAge = 0;
  const CoverGrid* Cover = nullptr;
  int CoverLayer = 0;
};

// One number that orders by space, then layer, then order.
uint64_t RankOf(bool isOnScreen, int layer, int order) {
  return (uint64_t{isOnScreen} << 48) + (static_cast<uint64_t>(layer + 0x8000) << 32) + (int64_t{order} + 0x80000000LL);
}

int LayerOf(uint64_t rank) { return static_cast<int>((rank >> 32) & 0xffff) - 0x8000; }

}  // namespace

void Drawable::SetSortingLayer(std::string_view name) {
  const auto& layers = Singleton::Of<SortingLayers>();
  _layer = layers.IndexOf(name) - layers.Default;
  Changed();
}

void Drawable::SetSortingOrder(int order) {
  if (std::exchange(_order, order) != order) Changed();
}

void Drawable::SetOnScreen(bool isOnScreen) {
  if (std::exchange(_isOnScreen, isOnScreen) != isOnScreen) Changed();
}

const std::string& Drawable::SortingLayer() const {
  const auto& layers = Singleton::Of<SortingLayers>();
  return layers.Names[_layer + layers.Default];
}

void Drawable::Read(const Attributes& read) {
  if (const std::string* layer = read.Find("layer")) SetSortingLayer(*layer);
  SetSortingOrder(read.Get("order", _order));
}

void Drawable::OnEnable() {
  if (_age == 0) _age = ++Singleton::Of<SceneDrawables>().LastAge;
  Join();
}

void Drawable::OnDisable() { Leave(); }

void Drawable::OnParentChanged() {
  if (_set) Join();
}

void Drawable::Join() {
  Leave();
  // A group on this very node holds its neighbours, but not itself.
  Node* node = dynamic_cast<SortingGroup*>(this) ? GetNode().Parent() : &GetNode();
  for (; node; node = node->Parent()) {
    auto* group = node->Get<SortingGroup>();
    if (group && group->IsEnabled()) return group->_members.Add(*this);
  }
  Singleton::Of<SceneDrawables>().Ungrouped.Add(*this);
}

void Drawable::Leave() {
  if (_set) _set->Remove(*this);
}

void Drawable::Changed() {
  if (_set) _set->Stale(_slot);
}

DrawSet::~DrawSet() {
  for (const Member& member : _members) {
    if (member.Owner) member.Owner->_set = nullptr;
  }
}

void DrawSet::Add(Drawable& member) {
  member._set = this;
  uint32_t generation = 0;
  if (_freeSlots.empty()) {
    member._slot = _members.size();
    _members.emplace_back();
    _reaches.emplace_back();
    _placeOf.emplace_back();
  } else {
    member._slot = _freeSlots.back();
    _freeSlots.pop_back();
    generation = _members[member._slot].Generation + 1;
  }
  _members[member._slot] = {.Generation = generation, .Owner = &member};
  _reaches[member._slot] = {.IsStale = true};
  _placeOf[member._slot] = static_cast<uint32_t>(_order.size());
  Unsettle(_order.size());
  _order.push_back({RankOf(member._isOnScreen, member._layer, member._order), member._age,
                    static_cast<uint32_t>(member._slot), generation});
}

void DrawSet::Remove(Drawable& member) {
  _members[member._slot].Owner = nullptr;
  _freeSlots.push_back(static_cast<uint32_t>(member._slot));
  if (member._slot < _cuts.size()) DropCut(_cuts[member._slot]);
  _hasLeavers = true;
  member._set = nullptr;
}

void DrawSet::DropLeavers() {
  const auto hasLeft = [this](const Sorted& place) {
    const Member& member = _members[place.Slot];
    return !member.Owner || member.Generation != place.Generation;
  };
  const size_t first = static_cast<size_t>(std::ranges::find_if(_order, hasLeft) - _order.begin());
  std::erase_if(_order, hasLeft);
  Replaced(first);
  _hasLeavers = false;
}

void DrawSet::Replaced(size_t first) {
  for (size_t place = first; place < _order.size(); ++place)
    _placeOf[_order[place].Slot] = static_cast<uint32_t>(place);
  for (size_t block = first / BlockSize; block < _blocks.size(); ++block) _blocks[block].CanPass = false;
}

void DrawSet::Rearrange() {
  // In place, a cycle of the moves at a time: a second array of the records would double the set's memory at its peak.
  // `from[at]` is the slot whose record goes to `at`: those in order first, then the free ones, which are dropped.
  const size_t live = _order.size(), slots = _members.size();
  std::vector<uint32_t> from(slots);
  std::vector<bool> isOrdered(slots), isPlaced(slots);
  for (size_t at = 0; at < live; ++at) {
    from[at] = _order[at].Slot;
    isOrdered[_order[at].Slot] = true;
  }
  for (uint32_t slot = 0, at = live; slot < slots; ++slot) {
    if (!isOrdered[slot]) from[at++] = slot;
  }
  const bool hasCuts = !_cuts.empty();
  if (hasCuts) _cuts.resize(slots);
  for (size_t start = 0; start < slots; ++start) {
    if (isPlaced[start]) continue;
    Member held = std::move(_members[start]);
    const Reach heldReach = _reaches[start];
    const Cut heldCut = hasCuts ? _cuts[start] : Cut();
    for (size_t at = start;;) {
      isPlaced[at] = true;
      const size_t next = from[at];
      if (next == start) {
        _members[at] = std::move(held);
        _reaches[at] = heldReach;
        if (hasCuts) _cuts[at] = heldCut;
        break;
      }
      _members[at] = std::move(_members[next]);
      _reaches[at] = _reaches[next];
      if (hasCuts) _cuts[at] = _cuts[next];
      at = next;
    }
  }
  _members.resize(live);
  _reaches.resize(live);
  _placeOf.resize(live);
  if (hasCuts) _cuts.resize(live);
  for (size_t at = 0; at < live; ++at) {
    _order[at].Slot = static_cast<uint32_t>(at);
    _members[at].Owner->_slot = at;
  }
  Replaced(0);
  _freeSlots.clear();
  _isScattered = false;
  // The parts in the new order of the records, so that a frame reads them one after another too.
  if (hasCuts) PackCuts();
}

// Reading the world transform makes it current, so that the next move is reported again.
void DrawSet::Refresh(size_t slot) {
  Member& member = _members[slot];
  Reach& reach = _reaches[slot];
  const Drawable& drawable = *member.Owner;
  member.Transform = drawable.GetNode().WorldTransform();
  const auto bounds = drawable._isOnScreen ? std::nullopt : drawable.LocalBounds();
  reach.IsBounded = bounds.has_value();
  if (bounds) reach.World = member.Transform.Apply(*bounds);
  member.Still = drawable.Still();
  member.Rank = RankOf(drawable._isOnScreen, drawable._layer, drawable._order);
  member.Age = drawable._age;
  member.IsOnScreen = drawable._isOnScreen;
  reach.Covered = Under::Unknown;
  reach.IsStale = false;
}

// Asks the cover again only where it changed since the member was last looked at.
DrawSet::Under DrawSet::LookUnder(size_t slot, const CoverGrid& cover) {
  Reach& reach = _reaches[slot];
  const uint64_t now = cover.Version();
  uint64_t seen = (now & ~uint64_t{0xffffffff}) | reach.CoverSeen;
  if (seen > now) seen -= uint64_t{1} << 32;
  if (reach.Covered == Under::Unknown || cover.HasChangedSince(seen, reach.World)) {
    if (slot < _cuts.size()) _cuts[slot].IsMade = false;
    reach.Covered = cover.Covers(reach.World) ? Under::All : cover.CoversAny(reach.World) ? Under::Some : Under::None;
  }
  // Stored only when it moves, so that the line is not written back after every frame.
  if (reach.CoverSeen != static_cast<uint32_t>(now)) reach.CoverSeen = static_cast<uint32_t>(now);
  return reach.Covered;
}

void DrawSet::DropCut(Cut& cut) {
  _cutCornersUsed -= cut.Corners;
  cut = {};
}

void DrawSet::PackCuts() {
  std::vector<DrawList::PartCorner> corners;
  std::vector<uint8_t> sizes;
  corners.reserve(_cutCornersUsed);
  for (Cut& cut : _cuts) {
    const auto cornersFrom = _cutCorners.begin() + cut.FirstCorner;
    const auto sizesFrom = _cutSizes.begin() + cut.FirstPart;
    cut.FirstCorner = static_cast<uint32_t>(corners.size());
    cut.FirstPart = static_cast<uint32_t>(sizes.size());
    corners.insert(corners.end(), cornersFrom, cornersFrom + cut.Corners);
    sizes.insert(sizes.end(), sizesFrom, sizesFrom + cut.Parts);
  }
  _cutCorners = std::move(corners);
  _cutSizes = std::move(sizes);
}

void DrawSet::MakeCut(Cut& cut, const Member& member, const CoverGrid& cover) {
  DropCut(cut);
  // Packed once the unused ones are as many as the used, and enough to be worth the copy.
  constexpr size_t Plenty = 4096;
  if (_cutCorners.size() > 2 * _cutCornersUsed + Plenty) PackCuts();
  const Drawable::StillPicture& still = *member.Still;
  const Affine place = member.Transform * Affine{{still.Box.Size().x, 0}, {0, still.Box.Size().y}, still.Box.Min};
  const auto parts = UncoveredParts(*still.Picture, place, cover);
  cut.IsMade = true;
  // A part of a box cut by the outline has a corner for each side of either, so a size always fits in a byte; where
  // it would not, the picture is drawn whole.
  const auto isTooLarge = [](const std::vector<Vec2>& part) { return part.size() > UINT8_MAX; };
  if (!parts || std::ranges::any_of(*parts, isTooLarge)) {
    cut.IsWhole = true;
    return;
  }
  cut.FirstCorner = static_cast<uint32_t>(_cutCorners.size());
  cut.FirstPart = static_cast<uint32_t>(_cutSizes.size());
  for (const auto& part : *parts) {
    if (part.size() < 3) continue;
    for (const Vec2 at : part) _cutCorners.push_back({at, DrawList::PageAt(*still.Picture, at)});
    _cutSizes.push_back(static_cast<uint8_t>(part.size()));
  }
  cut.Corners = static_cast<uint32_t>(_cutCorners.size() - cut.FirstCorner);
  cut.Parts = static_cast<uint16_t>(_cutSizes.size() - cut.FirstPart);
  _cutCornersUsed += cut.Corners;
}

// As SpriteRenderer::Draw cuts it, from the record alone.
void DrawSet::DrawCut(DrawList& list, size_t slot, const CoverGrid& cover) {
  const Member& member = _members[slot];
  const Drawable::StillPicture& still = *member.Still;
  if (!still.Picture) return;
  if (slot >= _cuts.size()) _cuts.resize(_members.size());
  Cut& cut = _cuts[slot];
  if (!cut.IsMade) MakeCut(cut, member, cover);
  list.Current.IsGrey |= still.IsGrey;
  if (cut.IsWhole) return list.DrawSprite(*still.Picture, still.Box, still.Tint);
  list.DrawSpriteParts(*still.Picture, still.Box, std::span(_cutCorners.data() + cut.FirstCorner, cut.Corners),
                       std::span(_cutSizes.data() + cut.FirstPart, cut.Parts), still.Tint);
}

namespace {

// The world reads its pages' half-size copies below this many pixels of the screen to a pixel of a page: at the widest
// zoom, 0.56, the world's page is read over 1.2 screens a frame, and its half-size copy, drawn a little larger than its
// own pixels as the nearest level of a mipmap would be, touches a quarter as many texels.
constexpr float WorldHalfSizeBelow = 0.6f;

enum class Sorting { Kept, Moved, Sorted };

// Sorts a list that is mostly in order by moving each item back to its place, or sorts it the usual way once that has
// moved more than a few times as many items as the list holds.
// `moved(first, last)` hears of each run of places that now hold other items, and `moved(0, size)` after the usual
// sort.
template <class T, class Moved>
Sorting SortMostlySorted(std::vector<T>& items, Moved moved) {
  const size_t most = 4 * items.size() + 64;
  size_t count = 0;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!(items[i] < items[i - 1])) continue;
    const T item = items[i];
    size_t at = i;
    for (; at > 0 && item < items[at - 1]; --at) items[at] = items[at - 1];
    items[at] = item;
    moved(at, i + 1);
    count += i - at;
    if (count > most) {
      std::sort(items.begin(), items.end());
      moved(0, items.size());
      return Sorting::Sorted;
    }
  }
  return count > 0 ? Sorting::Moved : Sorting::Kept;
}

}  // namespace

void DrawSet::Draw(DrawList& list, const Affine& worldView, const CoverGrid* cover, int coverLayer,
                   DrawList* screenFirst, ScreenCover* cores) {
  if (_hasLeavers) DropLeavers();
  if (_isScattered) Rearrange();
  if (std::exchange(_cover, cover) != cover) {
    for (Reach& reach : _reaches) reach.Covered = Under::Unknown;
    _cuts.clear();
    _cutCorners.clear();
    _cutSizes.clear();
    _cutCornersUsed = 0;
  }
  FindVisible(worldView.Inverse().Apply(Screen::Area()), cover, coverLayer);
  KeepOrderSorted();

  // One choice for the whole world, or sprites of slightly different scales would split its batch.
  const bool isWorldHalfSize = worldView.X.x * Screen::PixelScale() / PixelsPerUnit < WorldHalfSizeBelow;
  // Each member starts from the state as it was given, which is only written from this copy: saving it again for each
  // member read back what the last one had just written, and waited for it.
  const DrawList::State given = list.Current;
  const ScreenCover* givenOverlaid = list.Overlaid;
  // Those on the screen come last. Drawn first into a list of their own, they note their opaque cores, and the world
  // leaves out what lies wholly under them before that list is added after it.
  const size_t firstOnScreen = static_cast<size_t>(
      std::ranges::partition_point(_visible, [this](const Sorted& place) { return !_members[place.Slot].IsOnScreen; }) -
      _visible.begin());
  if (screenFirst && cores && firstOnScreen < _visible.size()) {
    screenFirst->Clear();
    screenFirst->Current = given;
    screenFirst->Cover = nullptr;
    screenFirst->Overlaid = nullptr;
    cores->Clear(Screen::Size());
    screenFirst->NoteCores = cores;
    DrawMembers(*screenFirst, worldView, isWorldHalfSize, cover, coverLayer, nullptr, firstOnScreen, _visible.size());
    screenFirst->NoteCores = nullptr;
    DrawMembers(list, worldView, isWorldHalfSize, cover, coverLayer, cores->IsEmpty() ? nullptr : cores, 0,
                firstOnScreen);
    // What the screen draws lies over the world, which a window may keep while the screen changes over it.
    list.MarkOver();
    list.Append(*screenFirst);
  } else if (screenFirst) {
    DrawMembers(list, worldView, isWorldHalfSize, cover, coverLayer, givenOverlaid, 0, firstOnScreen);
    list.MarkOver();
    DrawMembers(list, worldView, isWorldHalfSize, cover, coverLayer, givenOverlaid, firstOnScreen, _visible.size());
  } else {
    DrawMembers(list, worldView, isWorldHalfSize, cover, coverLayer, givenOverlaid, 0, _visible.size());
  }
  list.Overlaid = givenOverlaid;
}

void DrawSet::FindVisible(const Bounds& visibleWorld, const CoverGrid* cover, int coverLayer) {
  _visible.clear();
  _blocks.resize((_order.size() + BlockSize - 1) / BlockSize);
  // Members and drawables lie in no order of drawing: asking for them a few ahead hides the wait for memory.
  constexpr size_t Ahead = 16;
  for (size_t block = 0; block < _blocks.size(); ++block) {
    Block& kept = _blocks[block];
    if (kept.CanPass && !kept.World.Overlaps(visibleWorld)) continue;
    Bounds around{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool isAllBounded = true;
    const size_t end = std::min(_order.size(), (block + 1) * BlockSize);
    for (size_t i = block * BlockSize; i < end; ++i) {
      if (i + Ahead < _order.size()) __builtin_prefetch(&_reaches[_order[i + Ahead].Slot]);
      Sorted& place = _order[i];
      const Reach& reach = _reaches[place.Slot];
      // The kept order's key changes only with a refresh.
      if (reach.IsStale) {
        Refresh(place.Slot);
        place.Rank = _members[place.Slot].Rank;
        place.Age = _members[place.Slot].Age;
      }
      isAllBounded = isAllBounded && reach.IsBounded;
      around = around.Union(reach.World);
      if (reach.IsBounded && !reach.World.Overlaps(visibleWorld)) continue;
      // A bounded member is in the world.
      if (cover && reach.IsBounded && LayerOf(place.Rank) < coverLayer) {
        // Most are looked at again with the cover as it was.
        const bool isSeen =
            reach.Covered != Under::Unknown && reach.CoverSeen == static_cast<uint32_t>(cover->Version());
        if ((isSeen ? reach.Covered : LookUnder(place.Slot, *cover)) == Under::All) continue;
      }
      _visible.push_back(place);
    }
    kept = {around, isAllBounded};
  }
}

void DrawSet::KeepOrderSorted() {
  // Only a change of order among those in view can leave the kept order unsorted.
  if (SortMostlySorted(_visible, [](size_t, size_t) {}) != Sorting::Kept) {
    const auto moved = [this](size_t first, size_t last) {
      for (size_t place = first; place < last; ++place) _placeOf[_order[place].Slot] = static_cast<uint32_t>(place);
      for (size_t block = first / BlockSize; block <= (last - 1) / BlockSize; ++block) _blocks[block].CanPass = false;
    };
    _isScattered = SortMostlySorted(_order, moved) == Sorting::Sorted;
  }
}

void DrawSet::DrawMembers(DrawList& list, const Affine& worldView, bool isWorldHalfSize, const CoverGrid* cover,
                          int coverLayer, const ScreenCover* overlaid, size_t from, size_t to) {
  constexpr size_t Ahead = 16;
  const DrawList::State given = list.Current;
  // A still picture changes only these of the state, so that after one the next need not copy all of it.
  bool isOnlyPlaced = true;
  for (size_t i = from; i < to; ++i) {
    if (i + 2 * Ahead < to) {
      const uint32_t slot = _visible[i + 2 * Ahead].Slot;
      const char* ahead = reinterpret_cast<const char*>(&_members[slot]);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
      if (slot < _cuts.size()) __builtin_prefetch(&_cuts[slot]);
    }
    if (i + Ahead < to) {
      const uint32_t slot = _visible[i + Ahead].Slot;
      const Member& ahead = _members[slot];
      if (!ahead.Still) {
        __builtin_prefetch(ahead.Owner);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead.Owner) + 64);
      } else if (_reaches[slot].Covered == Under::Some && slot < _cuts.size() && _cuts[slot].Corners > 0) {
        const char* corners = reinterpret_cast<const char*>(_cutCorners.data() + _cuts[slot].FirstCorner);
        __builtin_prefetch(corners);
        __builtin_prefetch(corners + 64);
        __builtin_prefetch(_cutSizes.data() + _cuts[slot].FirstPart);
      } else if (ahead.Still->Picture) {
        __builtin_prefetch(ahead.Still->Picture->Outline.data());
      }
    }
    const uint32_t slot = _visible[i].Slot;
    const Member& kept = _members[slot];
    Drawable& member = *kept.Owner;
    // What the screen's cores hide wholly is not drawn.
    if (overlaid && !kept.IsOnScreen && _reaches[slot].IsBounded &&
        overlaid->Covers(worldView.Apply(_reaches[slot].World)))
      continue;
    if (isOnlyPlaced) {
      list.Current.IsGrey = given.IsGrey;
    } else {
      list.Current = given;
    }
    isOnlyPlaced = kept.Still.has_value();
    list.View = kept.IsOnScreen ? Affine() : worldView;
    list.Current.IsHalfSize = kept.IsOnScreen ? std::nullopt : std::optional(isWorldHalfSize);
    list.SetTransform(kept.Transform);
    list.Cover = cover && !kept.IsOnScreen && LayerOf(kept.Rank) < coverLayer ? cover : nullptr;
    list.Overlaid = kept.IsOnScreen ? nullptr : overlaid;
    if (!kept.Still) {
      Log::Guard([&] { member.Draw(list); });
    } else if (list.Cover && _reaches[slot].Covered == Under::Some) {
      DrawCut(list, slot, *list.Cover);
    } else if (const Drawable::StillPicture& still = *kept.Still; still.Picture) {
      list.Current.IsGrey |= still.IsGrey;
      list.DrawSprite(*still.Picture, still.Box, still.Tint);
    }
  }
  list.Current = given;
  list.Cover = nullptr;
}

void DrawScene(DrawList& list) {
  list.Clear();
  auto& scene = Singleton::Of<SceneDrawables>();
  // What the world draws opaque hides what changes under it, as the screen's cores do.
  list.NotesBoxes = true;
  scene.Ungrouped.Draw(list, ViewCamera::Main().View(), scene.Cover, scene.CoverLayer, &scene.ScreenList, &scene.Cores);
  list.NotesBoxes = false;
  list.MergeBatches();
}

void HideUnderCover(const CoverGrid* cover, std::string_view layer) {
  auto& scene = Singleton::Of<SceneDrawables>();
  scene.Cover = cover;
  if (cover) {
    const auto& layers = Singleton::Of<SortingLayers>();
    scene.CoverLayer = layers.IndexOf(layer) - layers.Default;
  }
}

}  // namespace Hearth::Engine
