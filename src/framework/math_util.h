#pragma once

#include <cmath>

namespace olvane::MathUtil {

// Rounds up when the fraction is at least `ceilBase`, else down.
inline int Ceil(float value, float ceilBase) {
  const float floor = std::floor(value);
  return static_cast<int>(value - floor < ceilBase ? floor : std::ceil(value));
}

}  // namespace olvane::MathUtil
