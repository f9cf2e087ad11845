#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/color.h"
#include "base/enum.h"
#include "base/geometry.h"

// The values that attributes hold, read from their texts. Another type joins by overloading `ReadValue`.

namespace olvane {

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view wanted);

// The pieces between any of the separators, without their outer blanks and without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " ,\t\n");

void ReadValue(std::string_view text, std::string& value);
void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, int& value);
void ReadValue(std::string_view text, std::int64_t& value);
void ReadValue(std::string_view text, float& value);
void ReadValue(std::string_view text, double& value);
// "x y", or one number for both.
void ReadValue(std::string_view text, Vec2& value);
// "x y z", "x y" with z = 0, or one number for all.
void ReadValue(std::string_view text, Vec3& value);
void ReadValue(std::string_view text, Vec4& value);
// "x y width height".
void ReadValue(std::string_view text, Rect& value);
// "#RRGGBB", "#RRGGBBAA" or a colour of the theme, optionally followed by an alpha: "gold 0.5".
void ReadValue(std::string_view text, Color& value);

namespace detail {
int ReadEnum(std::string_view text, const EnumTable& table);
}

// By name, whatever its case and hyphens ("top-left" is `TopLeft`), or by number.
template <NamedEnum E>
void ReadValue(std::string_view text, E& value) {
  value = static_cast<E>(detail::ReadEnum(text, detail::TableOf<E>()));
}

template <class T>
void ReadValue(std::string_view text, std::optional<T>& value) {
  ReadValue(text, value.emplace());
}

// Items are set apart by ";", or by blanks and commas when there is no ";".
template <class T>
void ReadValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : text.find(';') != text.npos ? SplitWords(text, ";") : SplitWords(text)) {
    T value{};
    ReadValue(item, value);
    values.push_back(std::move(value));
  }
}

template <class T>
T ParseValue(std::string_view text) {
  T value{};
  ReadValue(text, value);
  return value;
}

// What clips and tweens can blend, as up to four numbers.
template <class T>
concept Animatable = std::is_arithmetic_v<T> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                     std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

template <Animatable T>
Vec4 ToNumbers(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return {static_cast<float>(value), 0, 0, 0};
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else {
    Vec4 numbers(0);
    for (int i = 0; i < T::length(); ++i) numbers[i] = value[i];
    return numbers;
  }
}

template <Animatable T>
T FromNumbers(Vec4 numbers) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::llround(numbers.x));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return numbers.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {numbers.x, numbers.y, numbers.z, numbers.w};
  } else {
    return T(numbers);
  }
}

}  // namespace olvane
