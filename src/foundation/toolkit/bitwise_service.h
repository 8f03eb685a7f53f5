// Bit operations on 32-bit and 64-bit integers. A bit index wraps at the integer's width; a range excludes its end.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace Orvan::Core::Toolkit {

class BitwiseService {
 public:
  template <std::integral T>
  static constexpr T TurnOn(T data, int bit) {
    return data | Mask<T>(bit);
  }
  template <std::integral T>
  static constexpr T TurnOff(T data, int bit) {
    return data & ~Mask<T>(bit);
  }
  template <std::integral T>
  static constexpr bool IsOn(T data, int bit) {
    return (data & Mask<T>(bit)) != 0;
  }
  static constexpr bool IsOdd(std::integral auto data) { return IsOn(data, 0); }
  static constexpr bool IsEven(std::integral auto data) { return !IsOdd(data); }

  template <std::integral T>
  static constexpr T CopyBit(T fromData, T toData, int startFrom, int endFrom, int startTo) {
    for (int from = startFrom, to = startTo; from < endFrom; ++from, ++to) {
      toData = IsOn(fromData, from) ? TurnOn(toData, to) : TurnOff(toData, to);
    }
    return toData;
  }

  // The bits stay in their own positions.
  template <std::integral T>
  static constexpr T GetPart(T data, int start, int end) {
    return CopyBit(data, T{0}, start, end, start);
  }

 private:
  template <class T>
  static constexpr T Mask(int bit) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(Unsigned{1} << (bit & (std::numeric_limits<Unsigned>::digits - 1)));
  }
};

}  // namespace Orvan::Core::Toolkit
