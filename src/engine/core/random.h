// The game's one source of chance. A seed fixes every draw, on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Hearth::Engine {

class Random {
 public:
  // Until it is seeded, the source starts from the system's entropy.
  static void Seed(uint64_t seed);

  static uint64_t Bits();
  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  // From `min` to `max`, both included.
  static float Range(float min, float max);
  // From 0 to 1, both included.
  static float Value();

  // An element of a list that is not empty.
  template <class List>
  static auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }
};

}  // namespace Hearth::Engine
