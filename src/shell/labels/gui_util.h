#pragma once

#include <string>
#include <string_view>

#include "base/color.h"

// Colours from channels of 0 to 255.
namespace olvane::GUIUtil {

Color CreateColor(int red, int green, int blue, int alpha);
// The text in a label's colour mark-up.
std::string AddColorTag(int red, int green, int blue, std::string_view text);

}  // namespace olvane::GUIUtil
