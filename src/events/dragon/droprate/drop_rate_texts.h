#pragma once

#include <cmath>
#include <string>

#include "base/format.h"

// How the dragon battle writes egg drop rates: an ultra-rare dragon's with one decimal, others' as whole numbers.
// Both round halves away from zero.
namespace olvane::DropRateTexts {

inline std::string OneDecimal(double rate) {
  const long long tenths = std::llround(rate * 10);
  return Format("{0}.{1}", tenths / 10, tenths % 10);
}
inline std::string Whole(double rate) { return std::to_string(static_cast<long long>(std::round(rate))); }
// The chase and the list: one decimal for an ultra-rare dragon, else the shortest form.
inline std::string ForChase(float rate, bool ultraRare) { return ultraRare ? OneDecimal(rate) : Format("{0}", rate); }

}  // namespace olvane::DropRateTexts
