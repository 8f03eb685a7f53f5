// A parsed XML file of the content, whose faults are reported with file and line.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace Hearth::Engine {

// Everything here throws ContentError.
class XmlFile {
 public:
  XmlFile(const std::filesystem::path& path, std::string_view rootName);

  pugi::xml_node Root() const { return _document.document_element(); }

  // Attributes that must be present, unless there is a fallback.
  std::string Text(pugi::xml_node element, const char* name) const;
  int Integer(pugi::xml_node element, const char* name) const;
  float Number(pugi::xml_node element, const char* name) const;
  float Number(pugi::xml_node element, const char* name, float fallback) const;

  [[noreturn]] void Refuse(pugi::xml_node element, std::string_view reason) const;

 private:
  template <class T>
  T Parse(pugi::xml_node element, const char* name) const;

  std::string _name;
  std::string _text;
  pugi::xml_document _document;
};

}  // namespace Hearth::Engine
