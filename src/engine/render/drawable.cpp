#include "engine/render/drawable.h"

#include <fmt/format.h>

#include <algorithm>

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
  if (_set) _set->_members[_slot].IsStale = true;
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
  } else {
    member._slot = _freeSlots.back();
    _freeSlots.pop_back();
    generation = _members[member._slot].Generation + 1;
  }
  _members[member._slot] = {.Generation = generation, .IsStale = true, .Owner = &member};
  _order.push_back({RankOf(member._isOnScreen, member._layer, member._order), member._age,
                    static_cast<uint32_t>(member._slot), generation});
}

void DrawSet::Remove(Drawable& member) {
  _members[member._slot].Owner = nullptr;
  _freeSlots.push_back(static_cast<uint32_t>(member._slot));
  if (member._slot < _cuts.size()) _cuts[member._slot] = {};
  _hasLeavers = true;
  member._set = nullptr;
}

void DrawSet::DropLeavers() {
  std::erase_if(_order, [this](const Sorted& place) {
    const Member& member = _members[place.Slot];
    return !member.Owner || member.Generation != place.Generation;
  });
  _hasLeavers = false;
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
    Cut heldCut = hasCuts ? std::move(_cuts[start]) : Cut();
    for (size_t at = start;;) {
      isPlaced[at] = true;
      const size_t next = from[at];
      if (next == start) {
        _members[at] = std::move(held);
        if (hasCuts) _cuts[at] = std::move(heldCut);
        break;
      }
      _members[at] = std::move(_members[next]);
      if (hasCuts) _cuts[at] = std::move(_cuts[next]);
      at = next;
    }
  }
  _members.resize(live);
  if (hasCuts) _cuts.resize(live);
  for (size_t at = 0; at < live; ++at) {
    _order[at].Slot = static_cast<uint32_t>(at);
    _members[at].Owner->_slot = at;
  }
  _freeSlots.clear();
  _isScattered = false;
}

// Reading the world transform makes it current, so that the next move is reported again.
void DrawSet::Refresh(Member& member) {
  const Drawable& drawable = *member.Owner;
  member.Transform = drawable.GetNode().WorldTransform();
  const auto bounds = drawable._isOnScreen ? std::nullopt : drawable.LocalBounds();
  member.IsBounded = bounds.has_value();
  if (bounds) member.World = member.Transform.Apply(*bounds);
  member.Still = drawable.Still();
  member.Rank = RankOf(drawable._isOnScreen, drawable._layer, drawable._order);
  member.Age = drawable._age;
  member.IsOnScreen = drawable._isOnScreen;
  member.Covered = Member::Under::Unknown;
  member.IsStale = false;
}

// Asks the cover again only where it changed since the member was last looked at.
DrawSet::Member::Under DrawSet::LookUnder(Member& member, const CoverGrid& cover) {
  const uint64_t now = cover.Version();
  uint64_t seen = (now & ~uint64_t{0xffffffff}) | member.CoverSeen;
  if (seen > now) seen -= uint64_t{1} << 32;
  if (member.Covered == Member::Under::Unknown || cover.HasChangedSince(seen, member.World)) {
    if (const size_t slot = &member - _members.data(); slot < _cuts.size()) _cuts[slot].IsMade = false;
    member.Covered = cover.Covers(member.World)      ? Member::Under::All
                     : cover.CoversAny(member.World) ? Member::Under::Some
                                                     : Member::Under::None;
  }
  member.CoverSeen = static_cast<uint32_t>(now);
  return member.Covered;
}

// As SpriteRenderer::Draw cuts it, from the record alone.
void DrawSet::DrawCut(DrawList& list, const Member& member, const CoverGrid& cover) {
  const Drawable::StillPicture& still = *member.Still;
  if (!still.Picture) return;
  const size_t slot = &member - _members.data();
  if (slot >= _cuts.size()) _cuts.resize(_members.size());
  Cut& cut = _cuts[slot];
  if (!cut.IsMade) {
    const Affine place = member.Transform * Affine{{still.Box.Size().x, 0}, {0, still.Box.Size().y}, still.Box.Min};
    cut = {true, UncoveredParts(*still.Picture, place, cover)};
  }
  list.Current.IsGrey |= still.IsGrey;
  if (cut.Parts) return list.DrawSpriteParts(*still.Picture, still.Box, *cut.Parts, still.Tint);
  list.DrawSprite(*still.Picture, still.Box, still.Tint);
}

namespace {

enum class Sorting { Kept, Moved, Sorted };

// Sorts a list that is mostly in order by moving each item back to its place, or sorts it the usual way once that has
// moved more than a few times as many items as the list holds.
template <class T>
Sorting SortMostlySorted(std::vector<T>& items) {
  const size_t most = 4 * items.size() + 64;
  size_t moved = 0;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!(items[i] < items[i - 1])) continue;
    const T item = items[i];
    size_t at = i;
    for (; at > 0 && item < items[at - 1]; --at) items[at] = items[at - 1];
    items[at] = item;
    moved += i - at;
    if (moved > most) {
      std::sort(items.begin(), items.end());
      return Sorting::Sorted;
    }
  }
  return moved > 0 ? Sorting::Moved : Sorting::Kept;
}

}  // namespace

void DrawSet::Draw(DrawList& list, const Affine& worldView, const CoverGrid* cover, int coverLayer) {
  if (_hasLeavers) DropLeavers();
  if (_isScattered) Rearrange();
  if (std::exchange(_cover, cover) != cover) {
    for (Member& member : _members) member.Covered = Member::Under::Unknown;
    _cuts.clear();
  }
  const Bounds visibleWorld = worldView.Inverse().Apply(Screen::Area());
  _visible.clear();
  // Members and drawables lie in no order of drawing: asking for them a few ahead hides the wait for memory.
  constexpr size_t Ahead = 16;
  for (size_t i = 0; i < _order.size(); ++i) {
    if (i + Ahead < _order.size()) __builtin_prefetch(&_members[_order[i + Ahead].Slot]);
    Sorted& place = _order[i];
    Member& member = _members[place.Slot];
    if (member.IsStale) Refresh(member);
    if (member.IsBounded && !member.World.Overlaps(visibleWorld)) continue;
    // A bounded member is in the world.
    if (cover && member.IsBounded && LayerOf(member.Rank) < coverLayer &&
        LookUnder(member, *cover) == Member::Under::All)
      continue;
    // Field by field: copying `place` whole just after writing its key would wait for those stores on every member in
    // view.
    Sorted& seen = _visible.emplace_back();
    seen.Rank = place.Rank = member.Rank;
    seen.Age = place.Age = member.Age;
    seen.Slot = place.Slot;
    seen.Generation = place.Generation;
  }
  // Only a change of order among those in view can leave the kept order unsorted.
  if (SortMostlySorted(_visible) != Sorting::Kept) _isScattered = SortMostlySorted(_order) == Sorting::Sorted;

  // One choice for the whole world, or sprites of slightly different scales would split its batch.
  const bool isWorldHalfSize = worldView.X.x * Screen::PixelScale() / PixelsPerUnit < DrawList::HalfSizeBelow;
  // Each member starts from the state as it was given, which is only written from this copy: saving it again for each
  // member read back what the last one had just written, and waited for it.
  const DrawList::State given = list.Current;
  for (size_t i = 0; i < _visible.size(); ++i) {
    if (i + 2 * Ahead < _visible.size()) {
      const char* ahead = reinterpret_cast<const char*>(&_members[_visible[i + 2 * Ahead].Slot]);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    if (i + Ahead < _visible.size()) {
      const Member& ahead = _members[_visible[i + Ahead].Slot];
      if (!ahead.Still) {
        __builtin_prefetch(ahead.Owner);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead.Owner) + 64);
      } else if (ahead.Still->Picture) {
        __builtin_prefetch(ahead.Still->Picture->Outline.data());
      }
    }
    const Member& kept = _members[_visible[i].Slot];
    Drawable& member = *kept.Owner;
    list.Current = given;
    list.View = kept.IsOnScreen ? Affine() : worldView;
    list.Current.IsHalfSize = kept.IsOnScreen ? std::nullopt : std::optional(isWorldHalfSize);
    list.SetTransform(kept.Transform);
    list.Cover = cover && !kept.IsOnScreen && LayerOf(kept.Rank) < coverLayer ? cover : nullptr;
    if (!kept.Still) {
      Log::Guard([&] { member.Draw(list); });
    } else if (list.Cover && kept.Covered == Member::Under::Some) {
      DrawCut(list, kept, *list.Cover);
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
  scene.Ungrouped.Draw(list, ViewCamera::Main().View(), scene.Cover, scene.CoverLayer);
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
