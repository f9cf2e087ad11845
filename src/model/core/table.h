#pragma once

// The macros that list a record's columns and links. For .cpp files only; see docs/records.md.

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

#include "base/macros.h"
#include "model/core/record.h"
#include "model/core/term.h"
#include "net/data.h"

// Describes a record class and enters it in the model loader under its table's long name. Goes in `namespace olvane`.
#define TABLE(Type, tableName, ...)                                                                                   \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") template <>                 \
  const RecordType RecordDefinition<Type>::type{                                                                      \
      recordSlot<Self>, recordSlot<Self::BaseRecord>, record_list::FactoryOf<Self>(), sizeof(Self), #Type, tableName, \
      {__VA_ARGS__}};                                                                                                 \
  _Pragma("GCC diagnostic pop") static_assert(true)

// Describes a record class that has no table: one that only answers fill, or a base of other records.
#define RECORD(Type, ...) TABLE(Type, "", __VA_ARGS__)

// Members that the key of the same name, or of that name in snake case, sets.
#define COLUMNS(...) FOR_EACH_SCAN1(RECORD_LIST_STEP(Column, __VA_ARGS__))
// A column whose key is spelled otherwise.
#define COLUMN(member, serverKey) RECORD_VALUE(Column, member, serverKey)
// Like `COLUMNS`, for members that only answers carry and `ToString` leaves out.
#define EXTRAS(...) FOR_EACH_SCAN1(RECORD_LIST_STEP(Extra, __VA_ARGS__))
// Like `COLUMNS`, for whole numbers that count what is held or given: a figure below 0 reads as none, and one past
// what the member holds as the most it holds, where a plain column would be left unset and read as none.
#define COUNTS(...) FOR_EACH_SCAN1(RECORD_LIST_STEP(Count, __VA_ARGS__))
// Like `COLUMNS`, for the moments that open and close a term (`Term`): one that cannot be read is left at
// `Term::UNREADABLE`, which no test of a term takes for a moment that has come, where a plain column would be left
// unset and read as no bound at all.
#define MOMENTS(...) FOR_EACH_SCAN1(RECORD_LIST_STEP(Moment, __VA_ARGS__))

// A `std::array` whose elements have numbered names, from 0: `SLOTS(hp, "Hp{}")` takes "hp0", "hp1" and so on.
#define SLOTS(member, namePattern)                                                     \
  RecordProperty {                                                                     \
    RecordProperty::Role::Slots, #member, offsetof(Self, member),                      \
        &record_list::CodecOf<decltype(Self::member)::value_type>::codec, namePattern, \
        std::tuple_size_v<decltype(Self::member)>                                      \
  }

// A key whose value goes, converted to the parameter's type, to a method: `SETTER("damages", SetDamages)`.
#define SETTER(serverKey, method)                                                                              \
  RecordProperty {                                                                                             \
    .role = RecordProperty::Role::Setter, .name = serverKey, .setter = [](IModel& record, const Data& value) { \
      record_list::CallSetter(static_cast<Self&>(record), &Self::method, value);                               \
    }                                                                                                          \
  }

// `LINK(Card, CardId)`: the row whose id is this record's `CardId`. `LINK(Card)`: only ever what was assigned.
#define LINK(member, ...) RECORD_LINK(member, nullptr __VA_OPT__(, #__VA_ARGS__))
// `LINK_BY(UserCards, UserId)`: the rows (for a `One`, the first row) whose `UserId` is this record's id.
// `LINK_BY(CardIllust, EvolOrigin, EvolOrigin)`: whose `EvolOrigin` is this record's `EvolOrigin`.
#define LINK_BY(member, targetColumn, ...) RECORD_LINK(member, #targetColumn __VA_OPT__(, #__VA_ARGS__))

#define RECORD_LINK(member, ...) \
  record_list::Link(#member, offsetof(Self, member), static_cast<decltype(Self::member)*>(nullptr), __VA_ARGS__)
#define RECORD_VALUE(role, member, serverKey)                                       \
  RecordProperty {                                                                  \
    RecordProperty::Role::RECORD_ROLE_##role, #member, offsetof(Self, member),      \
        &record_list::RECORD_CODEC_##role<decltype(Self::member)>::codec, serverKey \
  }
#define RECORD_ROLE_Column Column
#define RECORD_ROLE_Extra Extra
#define RECORD_ROLE_Count Column
#define RECORD_ROLE_Moment Column
#define RECORD_CODEC_Column CodecOf
#define RECORD_CODEC_Extra CodecOf
#define RECORD_CODEC_Count CountCodecOf
#define RECORD_CODEC_Moment MomentCodecOf
#define RECORD_LIST_STEP(role, member, ...) \
  RECORD_VALUE(role, member, nullptr) __VA_OPT__(, RECORD_LIST_AGAIN FOR_EACH_PARENS(role, __VA_ARGS__))
#define RECORD_LIST_AGAIN() RECORD_LIST_STEP

namespace olvane {

// Gives the list of a record a scope in which `Self` is its class.
template <class T>
struct RecordDefinition {
  using Self = T;
  static const RecordType type;
};

namespace record_list {

std::string Print(const std::string& value);
std::string Print(bool value);
std::string Print(std::int64_t value);
std::string Print(float value);
std::string Print(double value);
std::string Print(const DateTime& value);
std::string Print(const Data& value);
inline std::string Print(const PlayerText& value) { return value.Typed(); }

template <class M>
std::string PrintColumn(const M& value) {
  if constexpr (requires { value.has_value(); }) {
    return value ? PrintColumn(*value) : std::string();
  } else if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : std::string();
  } else if constexpr (std::is_enum_v<M> || (std::is_integral_v<M> && !std::is_same_v<M, bool>)) {
    return Print(static_cast<std::int64_t>(value));
  } else if constexpr (requires { Print(value); }) {
    return Print(value);
  } else if constexpr (requires { value.begin(); }) {
    return "(" + std::to_string(value.size()) + ")";
  } else {
    return "?";
  }
}

template <class M>
constexpr ColumnCodec MakeCodec() {
  ColumnCodec codec{[](void* column, const Data& value) { *static_cast<M*>(column) = value.As<M>(); },
                    [](const void* column) { return PrintColumn(*static_cast<const M*>(column)); }, nullptr, sizeof(M)};
  if constexpr (std::is_convertible_v<M, OptionalId>) {
    codec.key = [](const void* column) -> OptionalId { return *static_cast<const M*>(column); };
  }
  return codec;
}

template <class M>
struct CodecOf {
  static const ColumnCodec codec;
};

template <class M>
const ColumnCodec CodecOf<M>::codec = MakeCodec<M>();

// A count from outside, held within 0 and `most`; a value of another kind still throws `DataError`.
std::int64_t CountWithin(const Data& value, std::int64_t most);

template <class M>
void SetCount(M& column, const Data& value) {
  if constexpr (requires { column.has_value(); }) {
    typename M::value_type count{};
    SetCount(count, value);
    column = count;
  } else {
    static_assert(std::is_integral_v<M> && !std::is_same_v<M, bool>, "a count is a whole number");
    column = static_cast<M>(CountWithin(value, std::numeric_limits<M>::max()));
  }
}

template <class M>
struct CountCodecOf {
  static constexpr ColumnCodec Make() {
    ColumnCodec codec = MakeCodec<M>();
    codec.set = [](void* column, const Data& value) { SetCount(*static_cast<M*>(column), value); };
    return codec;
  }
  static const ColumnCodec codec;
};

template <class M>
const ColumnCodec CountCodecOf<M>::codec = CountCodecOf<M>::Make();

template <class M>
struct MomentCodecOf {
  static_assert(std::is_same_v<M, DateTime> || std::is_same_v<M, std::optional<DateTime>>, "a moment is a date");
  static constexpr ColumnCodec Make() {
    ColumnCodec codec = MakeCodec<M>();
    // The reader goes on as with any cell that it cannot take (a warning, or the whole answer refused). A value that
    // is neither a text nor a number, which a plain date reads as the earliest, is no moment either.
    codec.set = [](void* column, const Data& value) {
      if (!value.IsNumeric() && value.Kind() != DataKind::String) {
        *static_cast<M*>(column) = Term::UNREADABLE;
        return;
      }
      try {
        *static_cast<M*>(column) = value.As<M>();
      } catch (const DataError&) {
        *static_cast<M*>(column) = Term::UNREADABLE;
        throw;
      }
    };
    return codec;
  }
  static const ColumnCodec codec;
};

template <class M>
const ColumnCodec MomentCodecOf<M>::codec = MomentCodecOf<M>::Make();

// Nearly every column has one of these types. Their code is compiled once, in table.cpp.
#define RECORD_COMMON_TYPES bool, int, std::int64_t, float, double, std::string, PlayerText, DateTime
#define RECORD_DECLARE_CODEC(M)        \
  template <>                          \
  const ColumnCodec CodecOf<M>::codec; \
  template <>                          \
  const ColumnCodec CodecOf<std::optional<M>>::codec;
FOR_EACH(RECORD_DECLARE_CODEC, RECORD_COMMON_TYPES)

template <class T>
constexpr RecordType::Factory FactoryOf() {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else {
    return [](const IModel* source) -> IModel* { return source ? new T(static_cast<const T&>(*source)) : new T(); };
  }
}

template <class T>
constexpr RecordProperty Link(const char* name, std::size_t offset, One<T>*, const char* targetColumn,
                              const char* ownColumn = nullptr) {
  return {.role = RecordProperty::Role::Link,
          .name = name,
          .offset = offset,
          .link = {&recordSlot<T>, false, targetColumn, ownColumn}};
}

template <class T>
constexpr RecordProperty Link(const char* name, std::size_t offset, Many<T>*, const char* targetColumn,
                              const char* ownColumn = nullptr) {
  return {.role = RecordProperty::Role::Link,
          .name = name,
          .offset = offset,
          .link = {&recordSlot<T>, true, targetColumn, ownColumn}};
}

template <class T, class Owner, class Parameter>
void CallSetter(T& record, void (Owner::*method)(Parameter), const Data& value) {
  (record.*method)(value.As<std::remove_cvref_t<Parameter>>());
}

}  // namespace record_list
}  // namespace olvane
