/*
 * Maintains the tree and the two states that flow down it: activity, which is pushed at once, and
 * world transforms, which are marked stale at once but computed when read. Moving or destroying a
 * node goes through Detach. Hooks that may change the tree run over lists copied beforehand.
 * Destruction disables, retires and marks the subtree, then hands it to the scene, which frees it
 * at the end of the frame.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/scene/scene.h"

namespace Hearth::Engine {
namespace {

template <class Predicate>
Node* FindShallowest(const Node& root, Predicate matches) {
  // Breadth first: the queue grows while it is walked, so nearer levels are tested before deeper
  // ones. The root itself is not tested.
  std::vector<Node*> queue = root.Children();
  for (size_t next = 0; next < queue.size(); ++next) {
    Node* node = queue[next];
    if (matches(*node)) return node;
    for (int i = 0; i < node->ChildCount(); ++i) queue.push_back(&node->Child(i));
  }
  return nullptr;
}

}  // namespace

Node::~Node() {
  // A running coroutine may keep a component's memory for longer than its node's.
  for (const auto& component : _components) component->_node = nullptr;
  // A child that is also held elsewhere must not point to a freed parent.
  for (const auto& child : _children) child->_parent = nullptr;
}

Node& Node::AddDormantChild() {
  if (IsDestroyed()) throw MissingReference();
  Node& child = *_children.emplace_back(std::make_shared<Node>());
  child._parent = this;
  return child;
}

Node& Node::AddChild(std::string name) {
  Node& child = AddDormantChild();
  child.Name = std::move(name);
  // Copied directly, as a new node has no components to notify. Components added later are then
  // enabled at once if the parent is active.
  child._isActive = _isActive;
  return child;
}

void Node::Attach(std::shared_ptr<Component> component) {
  if (IsDestroyed()) throw MissingReference();
  component->_node = this;
  _components.push_back(std::move(component));
}

void Node::Awaken(Component& component) {
  // Creation comes first, because RefreshEnabled keeps a component off until it is created.
  component.Create();
  component.RefreshEnabled();
}

std::shared_ptr<Node> Node::Detach() {
  // Taken before the erase, which may drop the only other owner.
  auto self = std::static_pointer_cast<Node>(shared_from_this());
  if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, self);
  return self;
}

void Node::Destroy() {
  // _isDying also stops a hook of this subtree from starting the same destruction again.
  if (_isDying || IsDestroyed()) return;
  _isDying = true;
  // With _isDying set the subtree counts as inactive, so its OnDisable hooks run before any
  // OnDestroy below.
  RefreshActive();
  // A hook may move nodes out of the subtree, back to their pool, or add to it; so each step looks afresh.
  for (Component* component : SubtreeComponents()) {
    // DestroyComponent clears _node, so the destroyed check must come first.
    if (!component->IsDestroyed() && component->_node->IsWithin(*this)) component->Retire();
  }
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  for (Node* node : nodes) {
    node->MarkDestroyed();
    for (const auto& component : node->_components) component->MarkDestroyed();
  }
  // Keeps the last position readable.
  WorldTransform();
  Singleton::Of<Scene>()._destroyed.push_back(Detach());
}

void Node::DestroyChildren() {
  // Children() gives a copy, which matters because Destroy erases the child from _children.
  for (Node* child : Children()) child->Destroy();
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (IsDestroyed() || parent.IsDestroyed()) throw MissingReference();
  // Such a move would make a cycle, and the walks up and down the tree would never end.
  if (parent.IsWithin(*this)) throw std::logic_error("Cannot move " + Path() + " under itself");
  if (_parent == &parent) return SetAsLastSibling();
  // Read while the old parent is still attached. Reading also clears the stale flag, without which
  // MarkWorldStale below would return early.
  const Affine before = WorldTransform();
  parent._children.push_back(Detach());
  _parent = &parent;
  MarkWorldStale();
  if (keepWorldPosition) {
    SetPosition(before.Origin);
    const Vec2 now = WorldTransform().Scale();
    // Corrects the local scale by the ratio of old to new world scale. A node of local scale 1
    // that moves from a parent of scale 2 to one of scale 4 gets 1 * 2 / 4 = 0.5, and so stays at
    // 2. A zero scale is left alone, as it cannot be divided by.
    if (now.x != 0 && now.y != 0) SetLocalScale(_scale * before.Scale() / now);
  }
  for (Component* component : SubtreeComponents()) {
    if (component->_isCreated) Log::Guard([component] { component->OnParentChanged(); });
  }
  // Comes last, so components hear of the new parent before its activity enables or disables them.
  RefreshActive();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  Node* parent = _parent;
  // The largest int from SetAsLastSibling becomes the last place: with three siblings it is 2, the
  // end of the two that remain after Detach.
  index = std::clamp(index, 0, parent->ChildCount() - 1);
  auto self = Detach();
  parent->_children.insert(parent->_children.begin() + index, std::move(self));
  _parent = parent;
  // The copy lets a hook add or remove components. Unlike SetParent, this tells only the node's
  // own components, not those below.
  for (const auto& component : std::vector(_components)) {
    if (component->_isCreated) Log::Guard([&] { component->OnParentChanged(); });
  }
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* found = FindShallowest(*this, [name = path.substr(0, slash)](const Node& node) { return node.Name == name; });
  // Commits to the shallowest match for the first step; if the rest is not below that node, the
  // result is null.
  return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

Node* Node::FindWithTag(std::string_view tag) const {
  return FindShallowest(*this, [tag](const Node& node) { return node.Tag == tag; });
}

std::string Node::Path() const {
  const std::string above = _parent ? _parent->Path() : "";
  // Unnamed nodes add no slash: "shop" under an unnamed root is just "shop".
  return above.empty() || Name.empty() ? above + Name : above + "/" + Name;
}

void Node::SetActive(bool isActive) {
  if (_isActiveSelf == isActive) return;
  _isActiveSelf = isActive;
  RefreshActive();
}

// The whole subtree changes state before any hook runs, so that a hook sees a consistent tree.
void Node::RefreshActive() {
  std::vector<Component*> changed;
  PropagateActive(changed);
  // RefreshEnabled reads the state afresh, so if an earlier hook has switched a node back, its
  // components see no change and run no hook.
  for (Component* component : changed) component->RefreshEnabled();
}

void Node::PropagateActive(std::vector<Component*>& changed) {
  const bool isActive = _isActiveSelf && !_isDying && (!_parent || _parent->_isActive);
  // Nothing below can change if this node does not, since a child takes only this flag from above.
  if (_isActive == isActive) return;
  _isActive = isActive;
  for (const auto& component : _components) changed.push_back(component.get());
  for (const auto& child : _children) child->PropagateActive(changed);
}

void Node::SetLocalPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) MarkWorldStale();
}

void Node::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) MarkWorldStale();
}

void Node::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkWorldStale();
}

void Node::SetPosition(Vec2 position) {
  // Goes through the parent's inverse: under a parent at (10, 0) with scale 2, world (14, 0)
  // becomes local (2, 0).
  SetLocalPosition(_parent ? _parent->WorldTransform().Inverse().Apply(position) : position);
}

// Invariant: everything under a stale node is stale.
void Node::MarkWorldStale() {
  // Stopping here keeps repeated moves cheap: the subtree is walked again only after a transform
  // in it has been read.
  if (std::exchange(_isWorldStale, true)) return;
  for (const auto& component : _components) {
    if (component->_hasOnPlaceChanged) component->OnPlaceChanged();
  }
  for (const auto& child : _children) child->MarkWorldStale();
}

void Node::RefreshWorldTransform() const {
  // Refreshes stale ancestors first, so a fresh node never has a stale parent.
  _world = _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
  _isWorldStale = false;
}

void Node::MarkReused() {
  NextGeneration();
  for (const auto& component : _components) {
    component->NextGeneration();
    // Raises the epoch, so calls already queued no longer match and the scene drops them.
    component->CancelDelayedCalls();
  }
  for (const auto& child : _children) child->MarkReused();
}

void Node::CollectSubtree(std::vector<Node*>& nodes) const {
  // Parents come before their children, and one child's whole subtree before the next child.
  nodes.push_back(const_cast<Node*>(this));
  for (const auto& child : _children) child->CollectSubtree(nodes);
}

std::vector<Component*> Node::SubtreeComponents() const {
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  std::vector<Component*> components;
  for (const Node* node : nodes) {
    for (const auto& component : node->_components) components.push_back(component.get());
  }
  return components;
}

}  // namespace Hearth::Engine
