/*
 * Collects the screen boxes of the buttons that can be seen in the enabled groups. Each group
 * enters a shared list when enabled and leaves it when disabled, and ScreenAreas walks that list
 * afresh at each call.
 */
#include "ui/widgets/hud_area.h"

#include <algorithm>

#include "ui/view.h"

namespace Game::Scripts {
namespace {

struct HudAreasShown {
  std::vector<Ref<HudArea>> Groups;
};

// With what hangs out of it, as the storage's count over its button.
void AddHangingParts(const Node& node, Bounds& box) {
  // A child without a box of its own is still searched, as its descendants may have one.
  for (const Node* child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (const auto* rect = child->Get<Rect>(); rect && !rect->ScreenBounds().IsEmpty()) {
      box = box.Union(rect->ScreenBounds());
    }
    AddHangingParts(*child, box);
  }
}

// The part of a button that the lists around it leave in sight, unless it is faded out.
std::optional<Bounds> ShownBox(const Node& node) {
  Bounds box = node.Get<Rect>()->ScreenBounds();
  AddHangingParts(node, box);
  float alpha = 1;
  bool isClipped = true;
  // Climbs from the button to the root. Alphas multiply, so one ancestor at 0 hides it whatever
  // the others hold. Clipping ancestors cut the box until a raised rect is met; those above it no
  // longer cut, though their alpha still counts.
  for (const Node* at = &node; at; at = at->Parent()) {
    const Rect* rect = at->Get<Rect>();
    if (!rect) continue;
    alpha *= rect->Alpha();
    if (isClipped && rect->Clips && at != &node) box = box.Intersection(rect->ScreenBounds());
    if (rect->Raise) isClipped = false;
  }
  if (alpha <= 0 || box.IsEmpty()) return std::nullopt;
  return box;
}

void AddButtons(const Node& node, std::vector<Bounds>& areas) {
  for (const Node* child : node.Children()) {
    if (!child->IsActiveSelf() || !child->Get<Rect>()) continue;
    if (!child->Get<Button>()) {
      // Only nodes that aren't buttons are searched further; whatever lies inside a button counts
      // towards that button's box.
      AddButtons(*child, areas);
    } else if (const auto box = ShownBox(*child)) {
      areas.push_back(*box);
    }
  }
}

}  // namespace

std::vector<Bounds> HudArea::ScreenAreas() {
  std::vector<Bounds> areas;
  for (const Ref<HudArea>& group : Singleton::Of<HudAreasShown>().Groups) {
    if (group && group->IsActiveAndEnabled()) AddButtons(group->GetNode(), areas);
  }
  return areas;
}

void HudArea::OnEnable() { Singleton::Of<HudAreasShown>().Groups.emplace_back(this); }

void HudArea::OnDisable() {
  // Drops references that have become empty along with this group.
  std::erase_if(Singleton::Of<HudAreasShown>().Groups,
                [this](const Ref<HudArea>& group) { return !group || group.Get() == this; });
}

}  // namespace Game::Scripts
