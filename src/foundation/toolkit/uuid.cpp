#include "foundation/toolkit/uuid.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace Orvan::Core::Toolkit {

std::string NewUuid() {
  const uint64_t high = Hearth::Engine::Random::Bits();
  const uint64_t low = Hearth::Engine::Random::Bits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace Orvan::Core::Toolkit
