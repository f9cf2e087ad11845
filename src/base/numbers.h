#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace olvane {

// Toward zero. Unlike a cast it is defined for every input: NaN gives 0 and a value out of range the nearest end.
template <std::integral To, std::floating_point From>
constexpr To Truncate(From value) {
  if (value != value) return 0;
  if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

constexpr int TruncateToInt(double value) { return Truncate<int>(value); }
constexpr std::int64_t TruncateToLong(double value) { return Truncate<std::int64_t>(value); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
inline double RoundHalfToEven(double value) { return std::nearbyint(value); }
inline double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}
inline int RoundToInt(double value) { return TruncateToInt(RoundHalfToEven(value)); }

// Rounds halves to even, and throws std::overflow_error for NaN or a value that does not fit.
template <std::integral To>
To CheckedRound(double value) {
  const double rounded = RoundHalfToEven(value);
  const double limit = std::ldexp(1.0, std::numeric_limits<To>::digits);
  if (!(rounded >= static_cast<double>(std::numeric_limits<To>::min()) && rounded < limit)) {
    throw std::overflow_error("the number is out of range");
  }
  return static_cast<To>(rounded);
}

template <std::integral T>
constexpr T CheckedAdd(T a, T b) {
  T sum{};
  if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("the sum is out of range");
  return sum;
}

// For figures from outside, which are shown: at the end of the type's range rather than wrapped past it.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Unlike std::clamp it accepts low > high, where the test against low comes first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// The part of a gauge that is filled, in single precision; 0 when the whole is 0.
template <class Part, class Whole>
constexpr float Ratio(Part part, Whole whole) {
  return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace olvane
