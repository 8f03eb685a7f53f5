// The parsed template files: every template and style by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/templates.h"

namespace Hearth::Engine {

struct TemplateElement {
  std::string Tag;
  std::vector<std::pair<std::string, std::string>> Attributes;
  std::vector<TemplateElement> Children;
  std::string File;
  int Line = 0;
};

class TemplateLibrary {
 public:
  // Reads every file under templates/.
  TemplateLibrary();

  void AddSource(const std::string& fileName, const std::string& xml);
  void AddResolver(Templates::Resolver resolver) { _resolvers.push_back(std::move(resolver)); }

  // The <template> element, whose attributes are its parameters and whose one child is its root; or null.
  const TemplateElement* FindTemplate(std::string_view address) const;
  const TemplateElement* FindStyle(std::string_view name) const;
  std::optional<Templates::Pattern> Resolve(std::string_view address) const;
  std::vector<std::string> Addresses() const;

 private:
  using Definitions = std::map<std::string, TemplateElement, std::less<>>;

  static void Define(Definitions& definitions, std::string_view key, TemplateElement element);

  Definitions _templates;
  Definitions _styles;
  std::vector<Templates::Resolver> _resolvers;
};

}  // namespace Hearth::Engine
