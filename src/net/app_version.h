#pragma once

#include <string>
#include <string_view>

namespace olvane {

namespace ApplicationUtil {

// The version of the game, as requests name it.
std::string GetAppVersion();
// "1.10.0" gives 11000. Throws unless the text starts with three numbers.
int ConvertCompareInteger(std::string_view version);

}  // namespace ApplicationUtil

}  // namespace olvane
