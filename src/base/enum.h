#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enumeration whose members can be named, parsed and listed at run time. A value is an integer literal or
// an earlier member.
//
//   NAMED_ENUM(RARITY, N = 1, R, SR, UR, LG);
#define NAMED_ENUM(Type, ...) ENUM_WITH_TEXT(, Type, __VA_ARGS__)
// The same inside a class.
#define NESTED_ENUM(Type, ...) ENUM_WITH_TEXT(friend, Type, __VA_ARGS__)

#define ENUM_WITH_TEXT(friend_, Type, ...)                                               \
  enum class Type { __VA_ARGS__ };                                                       \
  [[maybe_unused]] friend_ constexpr const char* EnumText(Type) { return #__VA_ARGS__; } \
  static_assert(true)

namespace olvane {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumText(value); };

namespace detail {

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);
  std::string Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

  std::vector<Member> members;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumText(E{}));
  return table;
}

}  // namespace detail

// The member's name, or the number as text when no member has it.
template <NamedEnum E>
std::string EnumName(E value) {
  return detail::TableOf<E>().Name(static_cast<int>(value));
}

// By exact name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::TableOf<E>().Value(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : detail::TableOf<E>().members) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace olvane
