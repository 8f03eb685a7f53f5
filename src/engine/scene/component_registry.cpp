/*
 * Keeps one shared table from type name to factory and needed components; registering a name again
 * replaces its entry, and an unknown name gives null.
 */
#include "engine/scene/component_registry.h"

#include "engine/core/singleton.h"

namespace Hearth::Engine {

void ComponentRegistry::Register(std::string name, Kind kind) {
  Singleton::Of<ComponentRegistry>()._kinds.insert_or_assign(std::move(name), std::move(kind));
}

const ComponentRegistry::Kind* ComponentRegistry::Find(std::string_view name) {
  const auto& kinds = Singleton::Of<ComponentRegistry>()._kinds;
  const auto found = kinds.find(name);
  return found == kinds.end() ? nullptr : &found->second;
}

}  // namespace Hearth::Engine
