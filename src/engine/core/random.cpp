/*
 * One 64-bit generator, held as a singleton, feeds every draw here, so the order of calls decides
 * the results after a seed.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/singleton.h"

namespace Hearth::Engine {
namespace {

struct RandomSource {
  // A Reset of the singletons does not rewind the sequence; only Seed does.
  static constexpr bool OutlivesReset = true;

  std::mt19937_64 Generator{uint64_t{std::random_device{}()} << 32 | std::random_device{}()};
};

}  // namespace

void Random::Seed(uint64_t seed) { Singleton::Of<RandomSource>().Generator.seed(seed); }

uint64_t Random::Bits() { return Singleton::Of<RandomSource>().Generator(); }

// The standard distributions differ between libraries, so the draws are written out.
int Random::Range(int min, int max) {
  // Also keeps the span below from being zero, and uses up no draw.
  if (max <= min) return min;
  // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too large for an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  // 16777215 is exact in a float, so both 0 and 1 can come out.
  constexpr uint64_t Mantissa = (1 << 24) - 1;
  return static_cast<float>(Bits() & Mantissa) / static_cast<float>(Mantissa);
}

}  // namespace Hearth::Engine
