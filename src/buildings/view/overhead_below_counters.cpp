/*
 * Moves a bubble down on the screen in each late update while it overlaps the player's counters.
 */
#include "buildings/view/overhead_below_counters.h"

#include <algorithm>

#include "engine/render/view.h"
#include "ui/view.h"
#include "ui/widgets/player_info_prefab.h"

namespace Game::Scripts::Buildings {

void OverheadBelowCounters::LateUpdate() {
  Node& node = GetNode();
  // Back to its own place first, so that the overlap is measured from there and shifts don't add
  // up over frames.
  if (node.LocalPosition() != Vec2(0)) node.SetLocalPosition(Vec2(0));
  const Node* content = node.ChildCount() > 0 ? &node.Child(0) : nullptr;
  const Rect* rect = content ? content->Get<Rect>() : nullptr;
  if (!rect) return;
  const Bounds box = rect->ScreenBounds();
  if (box.IsEmpty()) return;
  const auto counters = PlayerInfoPrefab::ScreenArea();
  if (!counters || box.Max.x <= counters->Min.x || box.Min.x >= counters->Max.x) return;
  // Never further than its own height, so that it stays by its roof.
  const float down = std::min(box.Max.y - counters->Min.y, box.Size().y);
  // With a box from 900 to 1000 and counters starting at 960, it moves down by 40; with counters
  // starting at 850, by its height of 100 rather than 150.
  if (down <= 0) return;
  const ViewCamera& camera = ViewCamera::Main();
  const Vec2 place = node.Position();
  const Vec2 screenPlace = camera.WorldToScreen(place);
  node.SetPosition(camera.ScreenToWorld(screenPlace - Vec2(0, down)));
}

}  // namespace Game::Scripts::Buildings
