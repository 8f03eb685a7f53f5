// The shape by which something in the world is touched.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace Hearth::Engine {

// A convex polygon in its node's space, which counts while the component is enabled.
// Attributes: hit-size and hit-offset give a box.
class Collider : public Component {
 public:
  // Every collider under a world point, in the order in which they were enabled.
  static std::vector<Collider*> At(Vec2 point);

  // Anticlockwise. Without corners nothing hits it.
  void SetPolygon(std::vector<Vec2> corners) { _corners = std::move(corners); }
  void SetBox(const Bounds& box);
  bool Contains(Vec2 worldPoint) const;

 protected:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Registry {
    std::map<uint64_t, Collider*> Enabled;
    uint64_t NextTicket = 0;
  };

  std::vector<Vec2> _corners;
  uint64_t _ticket = 0;
};

}  // namespace Hearth::Engine
