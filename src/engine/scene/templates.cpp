/*
 * Builds a subtree from a template in stages, so that no component is created before everything is
 * made and bound. Include looks up a template and settles its parameters, Make turns an element
 * into a node with components, and MakeChildren goes down the tree, coming back to Include for
 * nested templates. Each component is recorded in _made, children first, and Build then walks that
 * list to bind, create and enable. A builder keeps the state of one subtree, so each Instantiate
 * uses a new one. The definitions come from one shared TemplateLibrary.
 */
#include "engine/scene/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/content.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_library.h"

namespace Hearth::Engine {
namespace {

// Deeper than any real nesting of includes or styles: reaching it means a cycle.
constexpr int MaxDepth = 48;

// A fault that already names its file and line.
struct PlacedError : ContentError {
  using ContentError::ContentError;
};

// Where a node comes from: the element that makes it, and the outermost one that includes that as its root.
struct Origin {
  const TemplateElement* Element = nullptr;
  const TemplateElement* Includer = nullptr;

  // Runs the action and gives a ContentError its place. The innermost Blame does so and the outer
  // ones pass it on, so the place nearest the fault is kept. If b.xml:9 includes a template whose
  // root at a.xml:3 fails, the error is placed at b.xml:9 and ends in "(in a.xml:3)".
  template <class Action>
  decltype(auto) Blame(Action&& action) const {
    try {
      return action();
    } catch (const PlacedError&) {
      throw;
    } catch (const ContentError& error) {
      if (!Includer) throw PlacedError(Element->File, Element->Line, error.what());
      throw PlacedError(Includer->File, Includer->Line,
                        fmt::format("{} (in {}:{})", error.what(), Element->File, Element->Line));
    }
  }
};

// One use of a template.
struct Scope {
  TemplateArguments Parameters;
  // The including element, whose children fill the slot and see the outer scope's parameters.
  const TemplateElement* Includer = nullptr;
  // A scope further up the call stack, which outlives this one.
  Scope* Outer = nullptr;
  bool IsSlotFilled = false;
  // Counts nested includes, not nested nodes.
  int Depth = 0;
};

// Fills in {name} and turns {{ into a plain brace. With size = 4, "w{size}{{x}" gives "w4{x}".
// Inserted values are not scanned again, and a closing brace on its own stays as it is.
std::string Substitute(std::string_view text, const TemplateArguments& parameters) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    if (text.starts_with('{')) {
      result += '{';
      text.remove_prefix(1);
      continue;
    }
    const size_t close = text.find('}');
    const auto value = parameters.find(text.substr(0, close));
    // An opening brace that is never closed ends up here too, with the rest of the text as its
    // name.
    if (close == text.npos || value == parameters.end()) {
      throw ContentError(fmt::format("unknown parameter {{{}}}", text.substr(0, close)));
    }
    result += value->second;
    text.remove_prefix(close + 1);
  }
  return result += text;
}

// The overriding value wins, except that lists of components add up.
void Override(Attributes& attributes, Attributes overrides) {
  // Taken out before the merge, which would otherwise replace the list. "A" overridden by "B"
  // becomes "A B".
  const auto added = overrides.Take("with");
  attributes.Merge(overrides);
  if (added) attributes.Set("with", attributes.Take("with").value_or("") + " " + *added);
}

void ReadNode(Node& node, const Attributes& read) {
  read(node.Name, "name");
  read(node.Tag, "tag");
  node.SetLocalPosition({read.Get<float>("x"), read.Get<float>("y")});
  node.SetLocalScale(read.Get("scale", Vec2(1)));
  node.SetLocalRotation(read.Get<float>("rotation"));
}

}  // namespace

// Puts a whole subtree together, binds it, and only then lets its hooks run.
class TemplateBuilder {
 public:
  Node& Build(std::string_view address, Node& parent, const TemplateArguments& arguments) {
    Attributes overrides;
    // All arguments start as overrides. Include picks out the template's parameters and leaves the
    // rest for the root's attributes.
    for (const auto& [name, value] : arguments) overrides.Set(name, value);
    try {
      Scope outermost;
      Include(std::string(address), std::move(overrides), parent, outermost, {});
      if (_root->Name.empty()) _root->Name = address;
      for (const Made& made : _made) {
        Binder binder(made.Instance->GetNode());
        made.From.Blame([&] { made.Instance->Bind(binder); });
      }
    } catch (...) {
      // There is no root yet if the fault came before the first node, as with an unknown address.
      if (_root) _root->Detach();
      throw;
    }
    // A loop of its own, so that each Create finds the whole subtree bound.
    for (const Made& made : _made) made.Instance->Create();
    _root->RefreshActive();
    // An OnCreate may have activated the subtree before the rest of it was created.
    for (const Made& made : _made) made.Instance->RefreshEnabled();
    return *_root;
  }

 private:
  struct Made {
    // Does not own the component; its node does.
    Component* Instance;
    Origin From;
  };

  Node& Include(std::string address, Attributes overrides, Node& parent, Scope& outer, Origin origin) {
    // Build's own scope has depth 0, so 49 nested includes pass and the 50th throws.
    if (outer.Depth > MaxDepth) throw ContentError(fmt::format("\"{}\" includes itself", address));
    const TemplateElement& definition = Find(address, overrides);
    Scope scope{.Includer = origin.Element, .Outer = &outer, .Depth = outer.Depth + 1};
    for (const auto& [name, fallback] : definition.Attributes) {
      // Take also removes the value from the overrides. If the template declares size="2" and is
      // used with size="4" x="10", the parameter becomes 4 and only x goes on to the root.
      scope.Parameters[name] = overrides.Take(name).value_or(fallback);
    }
    // If this root is itself an include, the outermost including element is kept for error
    // messages.
    const Origin root{&definition.Children.front(), origin.Includer ? origin.Includer : origin.Element};
    Node& node = root.Blame([&]() -> Node& {
      Attributes attributes = Expand(*root.Element, scope.Parameters);
      Override(attributes, std::move(overrides));
      return Make(root, std::move(attributes), parent, scope);
    });
    // Without a slot, the including element's children go under the root, after its own. A Slot
    // inside an element that its "if" left out was never reached and counts as none.
    if (!scope.IsSlotFilled) {
      // The root's own components stay last, behind these late children.
      const size_t rootEnd = _made.size();
      FillSlot(node, scope);
      // With five entries of which the root owns the last two, three late ones land at 5 to 7. The
      // rotation moves them to 3 to 5 and the root's to 6 and 7.
      std::rotate(_made.begin() + (rootEnd - node.Components().size()), _made.begin() + rootEnd, _made.end());
    }
    return node;
  }

  // A pattern's arguments join `overrides`, below those already there.
  const TemplateElement& Find(const std::string& address, Attributes& overrides) const {
    // A template from a file comes before any resolver. The address a resolver gives must itself
    // be in a file, as it is not resolved again.
    if (const TemplateElement* definition = _library.FindTemplate(address)) return *definition;
    const auto pattern = _library.Resolve(address);
    const TemplateElement* definition = pattern ? _library.FindTemplate(pattern->Address) : nullptr;
    if (!definition) throw ContentError(fmt::format("unknown template \"{}\"", pattern ? pattern->Address : address));
    Attributes arguments;
    for (const auto& [name, value] : pattern->Arguments) arguments.Set(name, value);
    Override(arguments, std::move(overrides));
    overrides = std::move(arguments);
    return *definition;
  }

  Attributes Expand(const TemplateElement& element, const TemplateArguments& parameters, int depth = 0) const {
    Attributes own;
    for (const auto& [name, value] : element.Attributes) own.Set(name, Substitute(value, parameters));
    const auto styles = own.Take("style");
    if (!styles) return own;
    Attributes styled;
    // Later styles override earlier ones, and the element's own attributes override them all.
    // Styles may name further styles but get no parameters, so a {name} inside one is an error.
    for (const std::string& name : SplitWords(*styles)) {
      const TemplateElement* style = _library.FindStyle(name);
      if (!style || depth > MaxDepth) throw ContentError(fmt::format("unknown or circular style \"{}\"", name));
      Override(styled, Expand(*style, {}, depth + 1));
    }
    Override(styled, std::move(own));
    return styled;
  }

  Node& Make(Origin origin, Attributes attributes, Node& parent, Scope& scope) {
    const std::string& tag = origin.Element->Tag;
    // A tag in lower case is short for Use: <button x="1"> means <Use template="button" x="1">.
    if (tag == "Use" || std::islower(static_cast<unsigned char>(tag.front()))) {
      std::string address = tag == "Use" ? attributes.Take("template").value_or("") : tag;
      return Include(std::move(address), std::move(attributes), parent, scope, origin);
    }
    Node& node = parent.AddDormantChild();
    // The first node made is the root, even when several templates include each other as their
    // root.
    if (!_root) _root = &node;
    ReadNode(node, attributes);
    // Written straight to the field, since the node is still dormant; Build calls RefreshActive at
    // the end.
    attributes(node._isActiveSelf, "active");
    // Listed from the start, so a <Node> tag asks for no component.
    std::vector<std::string> added{"Node"};
    for (const std::string& name : SplitWords(tag + " " + attributes.Get<std::string>("with"))) {
      AddComponent(node, name, attributes, added);
    }
    // Must follow the reading of all components, as only then is an attribute that nobody wanted,
    // such as a misspelt one, known.
    if (const std::string* unread = attributes.FindUnread()) attributes.Refuse(*unread, "is read by no component");
    // Comes before this node's components are recorded, which puts children ahead of parents in
    // _made.
    MakeChildren(*origin.Element, node, scope);
    for (const auto& component : node.Components()) _made.push_back({component.get(), origin});
    return node;
  }

  static void AddComponent(Node& node, const std::string& name, const Attributes& attributes,
                           std::vector<std::string>& added) {
    if (std::ranges::count(added, name) > 0) return;
    const ComponentRegistry::Kind* kind = ComponentRegistry::Find(name);
    if (!kind) throw ContentError(fmt::format("unknown component \"{}\"", name));
    // Listed before its needs are followed, so components that need each other do not recurse for
    // ever. The needed ones are attached and read first.
    added.push_back(name);
    for (const std::string& needed : kind->Needs) AddComponent(node, needed, attributes, added);
    const auto component = kind->Make();
    node.Attach(component);
    component->Read(attributes);
  }

  void MakeChildren(const TemplateElement& element, Node& parent, Scope& scope) {
    for (const TemplateElement& child : element.Children) {
      const Origin origin{&child};
      origin.Blame([&] {
        if (child.Tag == "Slot") return FillSlot(parent, scope);
        Attributes attributes = Expand(child, scope.Parameters);
        // Only an empty value or "false" leaves the child out, with everything below it; "0" keeps
        // it.
        const std::string condition = attributes.Take("if").value_or("true");
        if (!condition.empty() && condition != "false") Make(origin, std::move(attributes), parent, scope);
      });
    }
  }

  void FillSlot(Node& parent, Scope& scope) {
    scope.IsSlotFilled = true;
    // These children were written in the including file, so they use the outer scope's parameters.
    // Several slots each get their own copy.
    if (scope.Includer) MakeChildren(*scope.Includer, parent, *scope.Outer);
  }

  const TemplateLibrary& _library = Singleton::Of<TemplateLibrary>();
  Node* _root = nullptr;
  // Children before their parents.
  std::vector<Made> _made;
};

Node& Templates::Instantiate(std::string_view address, Node& parent, const TemplateArguments& arguments) {
  return TemplateBuilder().Build(address, parent, arguments);
}

bool Templates::Exists(std::string_view address) {
  const auto& library = Singleton::Of<TemplateLibrary>();
  return library.FindTemplate(address) || library.Resolve(address);
}

std::vector<std::string> Templates::Addresses() { return Singleton::Of<TemplateLibrary>().Addresses(); }

void Templates::AddResolver(Resolver resolver) { Singleton::Of<TemplateLibrary>().AddResolver(std::move(resolver)); }

void Templates::AddSource(const std::string& fileName, std::string xml) {
  Singleton::Of<TemplateLibrary>().AddSource(fileName, xml);
}

void Templates::RefuseRoot(Node& node, std::string_view address, const std::type_info& type) {
  // The build has succeeded and its hooks have run by now, so the node is destroyed, not just
  // detached.
  node.Destroy();
  throw ContentError(fmt::format("The root of template \"{}\" has no {}", address, TypeName(type)));
}

}  // namespace Hearth::Engine
