/*
 * Builds the error that a required binding throws, from the wanted type's name and the searched
 * path.
 */
#include "engine/scene/binder.h"

#include <fmt/format.h>

#include "engine/core/content.h"
#include "engine/core/type_name.h"

namespace Hearth::Engine {

void Binder::ThrowUnbound(std::string_view path, const std::type_info& type) const {
  throw ContentError(fmt::format("no {} at \"{}\" to bind", TypeName(type), path));
}

}  // namespace Hearth::Engine
