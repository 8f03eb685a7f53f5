/*
 * Keeps at most one request for a path, stamped with the frame it was made in, and walks the nodes
 * of the last path found or given. Step answers a request from an earlier frame by flooding the
 * grid, then spends the frame's distance along the nodes, whether or not a search took place.
 */
#include "engine/path/path_agent.h"

#include "engine/time/clocks.h"

namespace Hearth::Engine {

void PathAgent::SearchPath(Vec2 destination) {
  _destination = destination;
  _requestFrame = FrameClock::FrameCount();
}

void PathAgent::SetPath(std::vector<Cell> nodes) {
  _requestFrame.reset();
  _nodes = std::move(nodes);
  if (!HasPath()) return;
  _end = _destination = _graph.GetBounds().CellCenter(_nodes.back());
  _next = 0;
  if (OnPathComplete) OnPathComplete(false);
}

void PathAgent::Teleport(Vec2 position) {
  _position = position;
  ClearPath();
  SearchPath(_destination);
}

void PathAgent::Place(Vec2 position) {
  _position = _destination = position;
  _requestFrame.reset();
  ClearPath();
}

void PathAgent::Step(float deltaTime) {
  // A request made during this frame waits, and its stamp is dropped before the callback runs, so
  // that a new request made there survives.
  if (_requestFrame && *_requestFrame < FrameClock::FrameCount()) {
    _requestFrame.reset();
    const bool isFound = Search();
    if (OnPathComplete) OnPathComplete(!isFound);
  }
  Advance(MaxSpeed * deltaTime);
}

bool PathAgent::Search() {
  const std::optional<Cell> start = _graph.NearestWalkable(_position);
  const std::optional<Cell> goal = _graph.NearestWalkable(_destination, DestinationSlack);
  if (!start || !goal) return false;
  std::vector<Cell> nodes = _graph.FloodFrom(*start).PathTo(*goal);
  if (nodes.empty()) return false;

  const CellBounds& bounds = _graph.GetBounds();
  _nodes = std::move(nodes);
  // The path ends on the exact destination only when that lies in the goal's own cell, and
  // otherwise at the cell's centre.
  _end = bounds.WorldToCell(_destination) == *goal ? _destination : bounds.CellCenter(*goal);
  // Heading straight for the second node spares a walker who is given a new path a step back.
  _next = _nodes.size() > 1 && bounds.WorldToCell(_position) == *start ? 1 : 0;
  return true;
}

void PathAgent::Advance(float distance) {
  for (; _next < _nodes.size(); ++_next) {
    const Cell node = _nodes[_next];
    if (!_graph.IsWalkable(node)) {
      // Something has been put in the way.
      ClearPath();
      if (!IsPathPending()) SearchPath(_destination);
      return;
    }
    const bool isJump = _next > 0 && ManhattanDistance(_nodes[_next - 1], node) > LongestWalkedLink;
    const Vec2 target = _next + 1 == _nodes.size() ? _end : _graph.GetBounds().CellCenter(node);
    // A jump uses up none of the distance, so the walk goes on from the far end in the same step.
    const float remaining = isJump ? 0 : glm::distance(_position, target);
    if (remaining > distance) {
      _position += (target - _position) * (distance / remaining);
      return;
    }
    _position = target;
    distance -= remaining;
  }
}

}  // namespace Hearth::Engine
