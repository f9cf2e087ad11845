/*
 * Gives column values their text form, clamps counts from the server and defines the codecs of the
 * common column types. `PrintColumn` picks among the `Print` overloads after casting enums and
 * whole numbers to 64 bits, and `SetCount` calls `CountWithin` with the largest value of its
 * member's type.
 */
#include "model/core/table.h"

#include <fmt/format.h>

#include <algorithm>

namespace olvane::record_list {

std::string Print(const std::string& value) { return value; }
std::string Print(bool value) { return value ? "True" : "False"; }
std::string Print(std::int64_t value) { return std::to_string(value); }
std::string Print(float value) { return fmt::format("{}", value); }
std::string Print(double value) { return fmt::format("{}", value); }
std::string Print(const DateTime& value) { return value.ToString(); }
std::string Print(const Data& value) { return value.ToString(); }

// For an `int` column `most` is 2147483647, so a value read as -5 gives 0 and one read as
// 3000000000 gives 2147483647.
std::int64_t CountWithin(const Data& value, std::int64_t most) {
  std::int64_t count = 0;
  try {
    count = value.ToLong();
  } catch (const DataRangeError&) {
    // Past every 64-bit figure, either way; a rate that is no number counts as none.
    count = value.ToDouble() > 0 ? most : 0;
  }
  return std::clamp<std::int64_t>(count, 0, most);
}

// Each type also gets the codec of its optional form. The list is the one that
// `RECORD_DECLARE_CODEC` declares from, so a type added to it is declared and defined together.
#define RECORD_DEFINE_CODEC(M)                          \
  template <>                                           \
  const ColumnCodec CodecOf<M>::codec = MakeCodec<M>(); \
  template <>                                           \
  const ColumnCodec CodecOf<std::optional<M>>::codec = MakeCodec<std::optional<M>>();
FOR_EACH(RECORD_DEFINE_CODEC, RECORD_COMMON_TYPES)

}  // namespace olvane::record_list
