// The tweens of a node's place, scale and rotation.
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Hearth::Engine {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

// The functions made here and below hold the node by its address, so it must still exist whenever
// one of them is called.
Tween Change(Node& node, Getter get, Setter set, Vec2 to, float seconds) {
  return Tween::To(node, std::bind_front(get, &node), std::bind_front(set, &node), to, seconds);
}

Tween MoveAlongAxis(Node& node, int axis, float to, float seconds) {
  // Reads the position afresh on every write and replaces one axis, so a change to the other axis
  // in the meantime is kept.
  const auto write = [&node, axis](float value) {
    Vec2 position = node.LocalPosition();
    position[axis] = value;
    node.SetLocalPosition(position);
  };
  return Tween::To(node, [&node, axis] { return node.LocalPosition()[axis]; }, write, to, seconds);
}

// The outer function reads the node's place when it is called, not when it is made, and puts it
// before `points` as the start of the curve. With no points the node stays there. PointOnCurve
// holds a progress below 0 or above 1 at the ends, so an overshoot does not leave the path.
auto FollowCurve(Node& node, Getter get, Setter set, std::vector<Vec2> points) {
  return [&node, get, set, points = std::move(points)] {
    std::vector<Vec3> curve{Vec3((node.*get)(), 0)};
    for (const Vec2 point : points) curve.emplace_back(point, 0);
    return [&node, set, curve](float progress) { (node.*set)(PointOnCurve(curve, progress)); };
  };
}

}  // namespace

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds) { return MoveAlongAxis(node, 0, to, seconds); }
Tween Tween::MoveY(Node& node, float to, float seconds) { return MoveAlongAxis(node, 1, to, seconds); }

Tween Tween::MoveBy(Node& node, Vec2 offset, float seconds) {
  return Make(node, seconds, [&node, offset] {
    // Adds only the progress made since the last call, so other changes to the position survive.
    // With an offset of 10, progress 0.25 and then 0.75 add 2.5 and 5. Each call of the outer
    // function starts again from 0.
    return [&node, offset, applied = 0.0f](float progress) mutable {
      node.SetLocalPosition(node.LocalPosition() + offset * (progress - std::exchange(applied, progress)));
    };
  });
}

Tween Tween::Path(Node& node, std::vector<Vec2> points, float seconds) {
  return Make(node, seconds, FollowCurve(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points)));
}

Tween Tween::MoveInWorld(Node& node, Vec2 to, float seconds) {
  return Change(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::PathInWorld(Node& node, std::vector<Vec2> points, float seconds) {
  return Make(node, seconds, FollowCurve(node, &Node::Position, &Node::SetPosition, std::move(points)));
}

Tween Tween::Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return Change(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

// Calls To directly, since Change takes only getters and setters of a Vec2.
Tween Tween::Rotate(Node& node, float to, float seconds) {
  return To(node, std::bind_front(&Node::LocalRotation, &node), std::bind_front(&Node::SetLocalRotation, &node), to,
            seconds);
}

}  // namespace Hearth::Engine
