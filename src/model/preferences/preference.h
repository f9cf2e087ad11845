#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/per_run.h"

// Declares `Name()` and `SetName(value)` inside a group of `Setting`. The last argument, the default, may be left out.
// Keys are on players' devices: their misspellings and trailing blanks must stay.
//
//   PREFERENCE(Float, SEVolume, "Audio.SEVolume", 1);
#define PREFERENCE(Kind, Name, key, ...)                                                                  \
  static void Set##Name(const Stored::Kind::Value& value) { Stored::Kind::Write(key, value); }            \
  static Stored::Kind::Value Name() { return Stored::Kind::Read(key, Stored::Kind::Value{__VA_ARGS__}); } \
  static_assert(true)

// The same for a value that lasts only as long as the run. Each is entered in `Stored::RunValues`, so that a value
// which a player chose, or which play moved on, cannot be lost at a restart unnoticed.
#define RUN_VALUE(Type, Name)                                                                  \
  static void Set##Name(const Type& value) { *run##Name = value; }                             \
  static Type Name() { return *run##Name; }                                                    \
  static inline const bool isEntered##Name = ::olvane::Stored::EnterRunValue(__FILE__, #Name); \
  static inline PerRun<Type> run##Name

// The kinds of preference: a type and how it is stored.
namespace olvane::Stored {

// The values declared with `RUN_VALUE`, as "file Name" (the file's name without its folder).
const std::vector<std::string>& RunValues();
bool EnterRunValue(std::string_view file, std::string_view name);

#define STORED_KIND(Kind, Type)                                         \
  struct Kind {                                                         \
    using Value = Type;                                                 \
    static Value Read(std::string_view key, const Value& defaultValue); \
    static void Write(std::string_view key, const Value& value);        \
  }

STORED_KIND(Bool, bool);
STORED_KIND(Int, int);
STORED_KIND(Long, std::int64_t);
// A moment that the server sent, in Unix seconds: one past the server's now is written, and read back, as now.
STORED_KIND(HappenedUnixTime, std::int64_t);
STORED_KIND(Float, float);
STORED_KIND(Text, std::string);
// 0 stands for none.
STORED_KIND(OptionalInt, std::optional<int>);
// Writing an empty list leaves the stored one.
STORED_KIND(IntList, std::vector<int>);
STORED_KIND(LongList, std::vector<std::int64_t>);
// An instant: it stays the same when the device's zone changes.
STORED_KIND(Instant, DateTime);
// A clock reading, without its kind.
STORED_KIND(Ticks, DateTime);
STORED_KIND(OptionalTicks, std::optional<DateTime>);
// In the save file, which outlives a wipe of the preferences.
STORED_KIND(SavedBool, bool);
STORED_KIND(SavedInt, int);
STORED_KIND(SavedLong, std::int64_t);

#undef STORED_KIND

}  // namespace olvane::Stored
