// Subtrees described in XML under content/templates/ and made by address. docs/engine.md gives the form.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"

namespace Hearth::Engine {

// Values for a template's {parameters}. Any other name overrides an attribute of its root.
using TemplateArguments = std::map<std::string, std::string, std::less<>>;

// A fault in a template is a ContentError with file and line, and leaves nothing in the scene.
class Templates {
 public:
  struct Pattern {
    std::string Address;
    TemplateArguments Arguments;
  };
  using Resolver = std::function<std::optional<Pattern>(std::string_view address)>;

  // The new node is the last child of `parent`, named after the address unless the template names it.
  static Node& Instantiate(std::string_view address, Node& parent, const TemplateArguments& arguments = {});

  // Gives the root's T.
  template <class T>
  static T& Instantiate(std::string_view address, Node& parent, const TemplateArguments& arguments = {}) {
    Node& node = Instantiate(address, parent, arguments);
    T* component = node.Get<T>();
    if (!component) RefuseRoot(node, address, typeid(T));
    return *component;
  }

  static bool Exists(std::string_view address);
  static std::vector<std::string> Addresses();

  // Answers for addresses that no file has, so that "building_21000010" can be one pattern filled from a table.
  static void AddResolver(Resolver resolver);
  // Adds the templates and styles of a text in the form of a template file.
  static void AddSource(const std::string& fileName, std::string xml);

 private:
  [[noreturn]] static void RefuseRoot(Node& node, std::string_view address, const std::type_info& type);
};

}  // namespace Hearth::Engine
