// Readable names of types, for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Hearth::Engine {

// The type's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Hearth::Engine
