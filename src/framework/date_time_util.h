#pragma once

#include <cstdint>

#include "base/date_time.h"

// Unix time. A date-time that is not marked UTC counts as local, and results are truncated toward zero.
namespace olvane::DateTimeUtil {

inline constexpr DateTime dtUnixEpoch = DateTime::UnixEpoch();

inline std::int64_t UnixTime(DateTime dt) {
  return (dt.ToUniversalTime() - dtUnixEpoch).Ticks() / TimeSpan::TICKS_PER_SECOND;
}

inline std::int64_t UnixTimeMilliseconds(DateTime dt) {
  return (dt.ToUniversalTime() - dtUnixEpoch).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
}

// By the device's clock, not the server's.
inline std::int64_t NowUnixTime() { return UnixTime(DateTime::UtcNow()); }

// The result is in UTC.
inline DateTime FromUnixTime(std::int64_t seconds) { return dtUnixEpoch.AddSeconds(static_cast<double>(seconds)); }

}  // namespace olvane::DateTimeUtil
