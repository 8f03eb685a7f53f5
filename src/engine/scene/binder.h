// Fills a component's references from the nodes of its template:
//
//   void ModalConflict::Bind(Binder& bind) {
//     bind(_buttonServer, "button_server");
//     bind(_textLevelServer, "server/level");
//   }
#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"

namespace Hearth::Engine {

// A path is searched as by Node::Find from the component's node, and the empty path is that node. T is Node or a
// component. What is required and missing is a ContentError that names the template's file and line.
class Binder {
 public:
  explicit Binder(Node& node) : _node(node) {}

  template <class T>
  void operator()(Ref<T>& target, std::string_view path = {}) {
    Optional(target, path);
    if (!target) ThrowUnbound(path, typeid(T));
  }

  // Those children of the node at `path` that are a T, in order: for a run of like parts, such as a row of gifts.
  // Parts that each mean something of their own are bound by their names.
  template <class T>
  void operator()(std::vector<Ref<T>>& targets, std::string_view path = {}) {
    Ref<Node> parent;
    (*this)(parent, path);
    targets.clear();
    for (Node* child : parent->Children()) {
      if (T* found = As<T>(child)) targets.emplace_back(found);
    }
  }

  template <class T>
  void Optional(Ref<T>& target, std::string_view path = {}) {
    target = As<T>(path.empty() ? &_node : _node.Find(path));
  }

  // The nearest T on this node or above it.
  template <class T>
  void Above(Ref<T>& target) {
    target = _node.GetInParents<T>();
    if (!target) ThrowUnbound("..", typeid(T));
  }

 private:
  template <class T>
  static T* As(Node* node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node ? node->Get<T>() : nullptr;
    }
  }

  [[noreturn]] void ThrowUnbound(std::string_view path, const std::type_info& type) const;

  Node& _node;
};

}  // namespace Hearth::Engine
