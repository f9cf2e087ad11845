#pragma once

#include <optional>

#include "base/enum.h"
#include "base/macros.h"

namespace olvane {

// A column as its enumeration: 0 when it is unset or names no member.
template <NamedEnum E>
E MemberOrZero(std::optional<int> column) {
  for (const auto& member : detail::TableOf<E>().members) {
    if (column == member.value) return static_cast<E>(member.value);
  }
  return E{};
}

}  // namespace olvane

// Inside a record, after its column `Kind`: `ENUM_COLUMN(Kind, KIND, Human, God)` defines `KindEnum()`, `IsHuman()`
// and `IsGod()`. The tests read the raw column, so they are all false for an unset or unknown value.
#define ENUM_COLUMN(Column, Type, ...)                                  \
  Type Column##Enum() const { return MemberOrZero<Type>(Column); }      \
  __VA_OPT__(FOR_EACH_SCAN1(ENUM_TEST_STEP(Column, Type, __VA_ARGS__))) \
  static_assert(true)

#define ENUM_TEST_STEP(Column, Type, Member, ...)                              \
  bool Is##Member() const { return Column == static_cast<int>(Type::Member); } \
  __VA_OPT__(ENUM_TEST_AGAIN FOR_EACH_PARENS(Column, Type, __VA_ARGS__))
#define ENUM_TEST_AGAIN() ENUM_TEST_STEP
