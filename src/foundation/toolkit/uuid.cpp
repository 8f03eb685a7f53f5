#include "foundation/toolkit/uuid.h"

#include <fmt/format.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/toolkit/hash_service.h"

namespace Orvan::Core::Toolkit {
namespace {

// From the system's entropy, never from the game's seeded source: a seeded run draws the same numbers after each
// restart, and an id drawn again would take the place of the record that already has it.
std::array<uint64_t, 2> UnseededBits() {
  std::array<uint64_t, 2> bits{};
  auto* bytes = reinterpret_cast<unsigned char*>(bits.data());
  std::size_t filled = 0;
  while (filled < sizeof(bits)) {
    const ssize_t got = getrandom(bytes + filled, sizeof(bits) - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error(fmt::format("No random id could be drawn: {}", std::strerror(errno)));
    filled += static_cast<std::size_t>(got);
  }
  return bits;
}

}  // namespace

std::string NewUuid() {
  PassOverIdDraws();
  const auto [high, low] = UnseededBits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

std::string NamedUuid(std::string_view name) {
  const std::string hash = HashService::Hash(name);
  const char variant = "89ab"[std::stoi(hash.substr(16, 1), nullptr, 16) & 3];
  return fmt::format("{}-{}-5{}-{}{}-{}", hash.substr(0, 8), hash.substr(8, 4), hash.substr(13, 3), variant,
                     hash.substr(17, 3), hash.substr(20, 12));
}

void PassOverIdDraws() {
  Hearth::Engine::Random::Bits();
  Hearth::Engine::Random::Bits();
}

}  // namespace Orvan::Core::Toolkit
