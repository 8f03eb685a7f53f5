/*
 * Parses XML into trees of elements and keeps the styles and templates in two maps. AddSource
 * parses a text, ElementReader copies it with line numbers, and Define strips the naming attribute
 * and stores the rest under it. Entries are never removed or replaced, so the pointers that the
 * Find methods return stay valid as long as the library does. Resolvers are asked only through
 * Resolve.
 */
#include "engine/scene/template_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/content.h"

namespace Hearth::Engine {
namespace {

// Copies elements in document order, which lets it count lines in one pass.
class ElementReader {
 public:
  ElementReader(const std::string& file, std::string_view text) : _file(file), _text(text) {}

  TemplateElement Read(const pugi::xml_node& source) {
    const ptrdiff_t offset = source.offset_debug();
    // Only the text since the previous element is scanned. LineAt counts from one, so an element
    // three line breaks further on gives 4 and moves _line by 3.
    _line += LineAt(_text.substr(_offset), offset - _offset) - 1;
    _offset = offset;
    if (source.type() != pugi::node_element) throw ContentError(_file, _line, "text outside an attribute");
    TemplateElement element{.Tag = source.name(), .File = _file, .Line = _line};
    for (const auto& attribute : source.attributes())
      element.Attributes.emplace_back(attribute.name(), attribute.value());
    // The element has its own line by now, because reading the children moves _line on.
    for (const auto& child : source.children()) element.Children.push_back(Read(child));
    return element;
  }

 private:
  // Refers to the caller's string, so a reader must not outlive the call that made it.
  const std::string& _file;
  std::string_view _text;
  ptrdiff_t _offset = 0;
  int _line = 1;
};

}  // namespace

TemplateLibrary::TemplateLibrary() {
  for (const auto& path : Content::List("templates", ".xml")) AddSource(path.string(), Content::Read(path));
}

void TemplateLibrary::AddSource(const std::string& fileName, const std::string& xml) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
    throw ContentError(fileName, LineAt(xml, parsed.offset), parsed.description());
  }
  TemplateElement root = ElementReader(fileName, xml).Read(document.document_element());
  if (root.Tag != "templates") throw ContentError(fileName, root.Line, "the root must be <templates>");
  for (TemplateElement& element : root.Children) {
    if (element.Tag == "style") {
      Define(_styles, "name", std::move(element));
    } else if (element.Tag == "template" && element.Children.size() == 1) {
      Define(_templates, "address", std::move(element));
    } else {
      throw ContentError(fileName, element.Line, "expected a <style>, or a <template> with one root");
    }
  }
}

void TemplateLibrary::Define(Definitions& definitions, std::string_view key, TemplateElement element) {
  const auto attribute =
      std::ranges::find_if(element.Attributes, [key](const auto& pair) { return pair.first == key; });
  if (attribute == element.Attributes.end()) {
    throw ContentError(element.File, element.Line, fmt::format("<{}> has no {}", element.Tag, key));
  }
  std::string name = attribute->second;
  // What remains are a template's parameters with their defaults, or a style's values. The name
  // was copied first because erasing destroys the attribute.
  element.Attributes.erase(attribute);
  // Each map is shared by all sources, so a name may be defined once across all files. A style and
  // a template may still share one.
  if (const auto first = definitions.find(name); first != definitions.end()) {
    throw ContentError(element.File, element.Line,
                       fmt::format("\"{}\" is already defined at {}:{}", name, first->second.File, first->second.Line));
  }
  definitions.emplace(std::move(name), std::move(element));
}

const TemplateElement* TemplateLibrary::FindTemplate(std::string_view address) const {
  const auto found = _templates.find(address);
  return found == _templates.end() ? nullptr : &found->second;
}

const TemplateElement* TemplateLibrary::FindStyle(std::string_view name) const {
  const auto found = _styles.find(name);
  return found == _styles.end() ? nullptr : &found->second;
}

std::optional<Templates::Pattern> TemplateLibrary::Resolve(std::string_view address) const {
  // Resolvers are asked in the order they were added, and the first answer wins.
  for (const auto& resolver : _resolvers) {
    if (auto pattern = resolver(address)) return pattern;
  }
  return std::nullopt;
}

std::vector<std::string> TemplateLibrary::Addresses() const {
  std::vector<std::string> addresses;
  for (const auto& entry : _templates) addresses.push_back(entry.first);
  return addresses;
}

}  // namespace Hearth::Engine
