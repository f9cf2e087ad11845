#pragma once

#include <cmath>
#include <string>

#include "base/format.h"

// How the dragon battle writes an egg drop rate on every screen: an ultra-rare dragon's with its tenth, as it moves by
// tenths, and every other dragon's as a whole number. The panes that show the whole part and the tenth in two labels
// read the same digits. A rate is taken to hundredths first, so that a float a hair below a step reads as the step.
namespace olvane::DropRateTexts {

inline long long Tenths(double rate) { return static_cast<long long>(std::floor(std::round(rate * 100) / 10)); }

inline std::string Shown(double rate, bool ultraRare) {
  const long long tenths = Tenths(rate);
  return ultraRare ? Format("{0}.{1}", tenths / 10, tenths % 10) : std::to_string(tenths / 10);
}

// The two labels of a pane: the whole part, and the tenth with its sign (".3%").
inline std::string Whole(double rate) { return std::to_string(Tenths(rate) / 10); }
inline std::string Tenth(double rate) { return Format(".{0}%", Tenths(rate) % 10); }

}  // namespace olvane::DropRateTexts
