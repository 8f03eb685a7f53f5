/*
 * Flattens the node tree into a list that drawing walks forwards and touch search backwards, so
 * what is drawn last is found first. Flatten brings the layout up to date, then Collect visits
 * parents before children and hands down clip, alpha, grey and the rest by value, so siblings do
 * not affect each other. The list is rebuilt on each call and its storage reused.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/attributes.h"
#include "engine/text/fonts.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/idle_motion.h"
#include "engine/ui/layout_pass.h"

namespace Hearth::Engine {
namespace {

// The subtree of a node with this tag keeps its colours under a grey ancestor.
constexpr std::string_view EffectTag = "Vfx";

// Keeps the centre in place: with a centre at 100 and a scale of 0.9, the offset is 10 and 100
// maps to 10 + 90.
Affine ScaleAbout(Vec2 centre, float scale) { return Affine::From(centre * (1 - scale), 0, Vec2(scale)); }

bool StopsTouches(const Node& node, const Rect& rect) { return rect.Blocks || node.Get<PointerHandler>(); }

}  // namespace

void Canvas::Read(const Attributes& read) {
  SortingGroup::Read(read);
  SetOnScreen(!read.Get("world", false));
}

void Canvas::OnCreate() {
  SortingGroup::OnCreate();
  GetNode().GetOrAdd<Rect>();
  // Divides the scale the node already has, so one set on it beforehand still counts.
  if (!IsOnScreen()) GetNode().SetLocalScale(GetNode().LocalScale() / PixelsPerUnit);
}

void Canvas::OnEnable() {
  SortingGroup::OnEnable();
  EventSystem::Current().Add(*this);
}

void Canvas::OnDisable() {
  SortingGroup::OnDisable();
  if (auto* events = Singleton::Find<EventSystem>()) events->Remove(*this);
}

void Canvas::FollowScreen() {
  if (std::exchange(_fontVersion, Fonts::Version()) != _fontVersion) InvalidateLayout();
  if (!IsOnScreen() || _screenSize == Screen::Size()) return;
  _screenSize = Screen::Size();
  GetNode().GetOrAdd<Rect>().SetSize(_screenSize);
  GetNode().SetPosition(_screenSize / 2.0f);
}

void Canvas::UpdateLayout() {
  if (_isLayingOut) return;
  FollowScreen();
  // Cleared before the pass runs, so an invalidation made during layout is kept for the next call.
  if (!std::exchange(_isLayoutStale, false)) return;
  _isLayingOut = true;
  Log::Guard([this] { LayoutPass::Run(GetNode().GetOrAdd<Rect>()); });
  _isLayingOut = false;
}

Affine Canvas::WorldToScreen() const { return IsOnScreen() ? Affine() : ViewCamera::Main().View(); }

const std::vector<Canvas::Item>& Canvas::Flatten() {
  UpdateLayout();
  _items.clear();
  Collect(GetNode(), {});
  // The sort must be stable, as nodes of equal rank have to stay in tree order.
  if (!std::ranges::is_sorted(_items, {}, &Item::Rank)) std::ranges::stable_sort(_items, {}, &Item::Rank);
  return _items;
}

void Canvas::Collect(Node& node, Item item) {
  if (!node.IsActiveSelf()) return;
  item.Owner = &node;
  item.Box = node.Get<Rect>();
  if (const Rect* rect = item.Box) {
    // A raised node leaves its ancestors' clip and input block behind, but its own TakesInput
    // below still applies. Ranks add up through nested raises.
    if (rect->Raise) {
      item.Rank += *rect->Raise;
      item.Clip.reset();
      item.TakesInput = true;
    }
    item.Alpha *= std::min(rect->Alpha(), 1.0f);
    item.IsGrey |= rect->IsGrey;
    item.TakesInput &= rect->TakesInput;
    if (rect->Emphasis != 1) item.Emphasis = item.Emphasis * ScaleAbout(rect->WorldBounds().Center(), rect->Emphasis);
  }
  if (const auto* motion = node.Get<IdleMotion>()) item.Pulse *= motion->PulseScale();
  // Comes after the rect's own grey, so it clears that as well; a grey rect further down sets it
  // again.
  if (node.Tag == EffectTag) item.IsGrey = false;
  // Leaves out the whole subtree, which is then neither drawn nor touched.
  if (item.Alpha <= 0) return;
  _items.push_back(item);
  // Set after the node is stored, so a clipping box cuts its descendants and not itself.
  if (item.Box && item.Box->Clips) {
    const Bounds box = item.Box->WorldBounds();
    item.Clip = item.Clip ? item.Clip->Intersection(box) : box;
  }
  for (int index = 0; index < node.ChildCount(); ++index) Collect(node.Child(index), item);
}

std::vector<Node*> Canvas::DrawOrder() {
  std::vector<Node*> order;
  for (const Item& item : Flatten()) order.push_back(item.Owner);
  return order;
}

Node* Canvas::HitTest(Vec2 point) {
  // Clips and bounds are in world space, so the point is converted once for them; Covers below
  // gets it in the rect's own space.
  const Vec2 inWorld = WorldToScreen().Inverse().Apply(point);
  const auto& items = Flatten();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->Box || !item->TakesInput || !StopsTouches(*item->Owner, *item->Box)) continue;
    if (item->Clip && !item->Clip->Contains(inWorld)) continue;
    const Bounds area = item->Box->WorldBounds();
    if (area.IsEmpty() || !area.Contains(inWorld)) continue;
    const auto* graphic = item->Owner->Get<Graphic>();
    if (!graphic || graphic->Covers(item->Box->ScreenToLocal(point))) return item->Owner;
  }
  return nullptr;
}

void Canvas::Draw(DrawList& list) {
  list.Current.Tint = list.Current.Tint * Tint;
  for (const Item& item : Flatten()) DrawItem(list, item);
}

void Canvas::DrawItem(DrawList& list, const Item& item) {
  for (const auto& component : item.Owner->Components()) {
    if (component.get() == item.Box || !component->IsActiveAndEnabled()) continue;
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    auto* drawable = graphic ? nullptr : dynamic_cast<Drawable*>(component.get());
    // The canvas is itself a sorting group on the root node, and drawing it here would start the
    // whole walk again.
    if (!graphic && (!drawable || dynamic_cast<SortingGroup*>(drawable))) continue;

    // The tint and pulse below are multiplied in, so without a scope they would pile up from one
    // component to the next.
    const DrawList::Scope scope(list);
    if (item.Clip) {
      // The clip is already in world space and must not pass through a node's transform.
      list.SetTransform({});
      list.ClipTo(*item.Clip);
    }
    list.SetTransform(item.Emphasis * item.Owner->WorldTransform());
    list.Current.Tint.A *= item.Alpha;
    list.Current.IsGrey |= item.IsGrey;
    list.Current.PassingScale *= item.Pulse;
    if (drawable) {
      drawable->Draw(list);
    } else if (const Bounds box = graphic->GetRect().LocalBounds(); list.IsVisible(box)) {
      graphic->Draw(list, box);
    }
  }
}

}  // namespace Hearth::Engine
