/*
 * Keeps the enabled colliders in one shared registry and tests a world point against each of them.
 * Tickets only grow and the map is sorted by them, so a search meets colliders in the order of
 * enabling.
 */
#include "engine/camera/collider.h"

#include "engine/core/singleton.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

std::vector<Collider*> Collider::At(Vec2 point) {
  std::vector<Collider*> hits;
  for (const auto& [ticket, collider] : Singleton::Of<Registry>().Enabled) {
    if (collider->Contains(point)) hits.push_back(collider);
  }
  return hits;
}

void Collider::SetBox(const Bounds& box) { SetPolygon({box.Min, box.At({1, 0}), box.Max, box.At({0, 1})}); }

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine& world = GetNode().WorldTransform();
  const Vec2 scale = world.Scale();
  // A node scaled to nothing on either axis has no inverse transform to apply below.
  if (_corners.empty() || scale.x * scale.y == 0) return false;

  const Vec2 point = world.Inverse().Apply(worldPoint);
  Vec2 from = _corners.back();
  for (const Vec2 to : _corners) {
    // A point to the right of an edge is outside: for the edge (0, 0) to (2, 0) and the point (1,
    // -1), -2 < 0. A point on an edge is a hit.
    if ((to.x - from.x) * (point.y - from.y) < (to.y - from.y) * (point.x - from.x)) return false;
    from = to;
  }
  return true;
}

void Collider::Read(const Attributes& read) {
  Vec2 size;
  if (read(size, "hit-size")) SetBox(Bounds::Around(read.Get("hit-offset", Vec2(0)), size));
}

void Collider::OnEnable() {
  Registry& registry = Singleton::Of<Registry>();
  _ticket = registry.NextTicket++;
  registry.Enabled[_ticket] = this;
}

void Collider::OnDisable() {
  if (Registry* registry = Singleton::Find<Registry>()) registry->Enabled.erase(_ticket);
}

}  // namespace Hearth::Engine
