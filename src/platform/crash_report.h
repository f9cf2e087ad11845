#pragma once

#include <string_view>

namespace olvane {

// The desktop has no crash-reporting service: the report is a line on standard error when the program terminates.
class CrashReport {
 public:
  // Names the player in that line.
  static void SetUserIdentifier(std::string_view identifier);
};

}  // namespace olvane
