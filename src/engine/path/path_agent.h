// Asks for paths on a walk grid and follows them. An answer comes on a later frame, and until then the agent keeps
// following its old path.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/path/grid_graph.h"

namespace Hearth::Engine {

class PathAgent {
 public:
  // A destination on a blocked cell stands for the nearest walkable one, up to this many cells away.
  static constexpr int DestinationSlack = 2;
  // A link of at most this many cells, such as a bridge, is walked straight across; a longer one is jumped.
  static constexpr int LongestWalkedLink = 4;

  // The graph outlives the agent.
  explicit PathAgent(const GridGraph& graph) : _graph(graph) {}

  // World units a second.
  float MaxSpeed = 2;
  // A failed search leaves the old path in place.
  std::function<void(bool isError)> OnPathComplete;

  Vec2 Position() const { return _position; }
  Vec2 Destination() const { return _destination; }
  // Both ends are counted; empty without a path.
  const std::vector<Cell>& Nodes() const { return _nodes; }
  bool HasPath() const { return !_nodes.empty(); }
  bool IsPathPending() const { return _requestFrame.has_value(); }
  bool HasReachedEndOfPath() const { return HasPath() && _next == _nodes.size(); }

  // Replaces a pending request.
  void SearchPath(Vec2 destination);
  // Follows a path that was found elsewhere, in place of a pending request. An empty one clears the path.
  void SetPath(std::vector<Cell> nodes);
  void ClearPath() { _nodes.clear(); }
  // Jumps, and searches for the destination again from there.
  void Teleport(Vec2 position);
  // Jumps, and stays there.
  void Place(Vec2 position);

  // Once a frame.
  void Step(float deltaTime);

 private:
  bool Search();
  void Advance(float distance);

  const GridGraph& _graph;
  Vec2 _position{0};
  Vec2 _destination{0};
  std::optional<int64_t> _requestFrame;
  std::vector<Cell> _nodes;
  // Where in the last node the path ends.
  Vec2 _end{0};
  // The node being approached.
  size_t _next = 0;
};

}  // namespace Hearth::Engine
