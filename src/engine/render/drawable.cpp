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

}  // namespace

void Drawable::SetSortingLayer(std::string_view name) {
  const auto& layers = Singleton::Of<SortingLayers>();
  _layer = layers.IndexOf(name) - layers.Default;
}

const std::string& Drawable::SortingLayer() const {
  const auto& layers = Singleton::Of<SortingLayers>();
  return layers.Names[_layer + layers.Default];
}

void Drawable::Read(const Attributes& read) {
  if (const std::string* layer = read.Find("layer")) SetSortingLayer(*layer);
  read(SortingOrder, "order");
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

void Drawable::BoundsChanged() {
  if (_set) _set->_members[_slot].IsStale = true;
}

DrawSet::~DrawSet() {
  for (const Member& member : _members) member.Owner->_set = nullptr;
}

void DrawSet::Add(Drawable& member) {
  member._set = this;
  member._slot = _members.size();
  _members.push_back({.Owner = &member, .IsStale = true});
}

void DrawSet::Remove(Drawable& member) {
  _members.back().Owner->_slot = member._slot;
  _members[member._slot] = _members.back();
  _members.pop_back();
  member._set = nullptr;
}

// Reading the world transform makes it current, so that the next move is reported again.
void DrawSet::Refresh(Member& member) {
  const Drawable& drawable = *member.Owner;
  const auto bounds = drawable.IsOnScreen ? std::nullopt : drawable.LocalBounds();
  member.IsBounded = bounds.has_value();
  if (bounds) member.World = drawable.GetNode().WorldTransform().Apply(*bounds);
  member.IsStale = false;
}

void DrawSet::Draw(DrawList& list, const Affine& worldView, const CoverGrid* cover, int coverLayer) {
  const Bounds visibleWorld = worldView.Inverse().Apply(Screen::Area());
  _visible.clear();
  // Drawables lie all over the heap: asking for them a few members ahead hides the wait for memory.
  constexpr size_t Ahead = 16;
  for (size_t i = 0; i < _members.size(); ++i) {
    if (i + Ahead < _members.size()) __builtin_prefetch(_members[i + Ahead].Owner);
    Member& member = _members[i];
    if (member.IsStale) Refresh(member);
    if (member.IsBounded && !member.World.Overlaps(visibleWorld)) continue;
    const Drawable& drawable = *member.Owner;
    // A bounded member is in the world.
    if (cover && member.IsBounded && drawable._layer < coverLayer && cover->Covers(member.World)) continue;
    _visible.push_back(
        {RankOf(drawable.IsOnScreen, drawable._layer, drawable.SortingOrder), drawable._age, member.Owner});
  }
  std::ranges::sort(
      _visible, [](const Sorted& a, const Sorted& b) { return a.Rank != b.Rank ? a.Rank < b.Rank : a.Age < b.Age; });

  // One choice for the whole world, or sprites of slightly different scales would split its batch.
  const bool isWorldHalfSize = worldView.X.x * Screen::PixelScale() / PixelsPerUnit < DrawList::HalfSizeBelow;
  for (size_t i = 0; i < _visible.size(); ++i) {
    if (i + Ahead < _visible.size()) __builtin_prefetch(_visible[i + Ahead].Member);
    Drawable& member = *_visible[i].Member;
    const DrawList::Scope scope(list);
    list.View = member.IsOnScreen ? Affine() : worldView;
    list.Current.IsHalfSize = member.IsOnScreen ? std::nullopt : std::optional(isWorldHalfSize);
    list.SetTransform(member.GetNode().WorldTransform());
    list.Cover = cover && !member.IsOnScreen && member._layer < coverLayer ? cover : nullptr;
    Log::Guard([&] { member.Draw(list); });
  }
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
