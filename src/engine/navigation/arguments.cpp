/*
 * Words the error for a failed Get.
 */
#include "engine/navigation/arguments.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Hearth::Engine {

void Arguments::ThrowMismatch(size_t index, const std::type_info& wanted) const {
  // Integers and enumerations are stored as int64_t, so that is the type named for them, not the
  // one the opener passed.
  const std::string found = index < Size() ? TypeName(_values[index].Value.type()) : "missing";
  throw std::invalid_argument(fmt::format("Argument {} should be {} but is {}", index, TypeName(wanted), found));
}

}  // namespace Hearth::Engine
