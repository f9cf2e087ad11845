#include "model/core/table.h"

#include <fmt/format.h>

namespace olvane::record_list {

std::string Print(const std::string& value) { return value; }
std::string Print(bool value) { return value ? "True" : "False"; }
std::string Print(std::int64_t value) { return std::to_string(value); }
std::string Print(float value) { return fmt::format("{}", value); }
std::string Print(double value) { return fmt::format("{}", value); }
std::string Print(const DateTime& value) { return value.ToString(); }
std::string Print(const Data& value) { return value.ToString(); }

#define RECORD_DEFINE_CODEC(M)                          \
  template <>                                           \
  const ColumnCodec CodecOf<M>::codec = MakeCodec<M>(); \
  template <>                                           \
  const ColumnCodec CodecOf<std::optional<M>>::codec = MakeCodec<std::optional<M>>();
FOR_EACH(RECORD_DEFINE_CODEC, RECORD_COMMON_TYPES)

}  // namespace olvane::record_list
