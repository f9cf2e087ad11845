/*
 * Passes messages on to the log behind one switch, which the log functions ask at each call.
 * Exceptions go around the switch.
 */
#include "framework/debug.h"

#include "base/exception_log.h"
#include "base/log.h"
#include "base/per_run.h"

namespace olvane::Debug {
namespace {

// The compile-time flag gives only the starting value; SetDebugBuild overwrites it while the game
// runs.
struct Build {
#ifdef OLVANE_DEBUG
  bool debug = true;
#else
  bool debug = false;
#endif
};

PerRun<Build> build;

}  // namespace

bool IsEnable() { return build->debug; }
void SetDebugBuild(bool debug) { build->debug = debug; }

void Log(std::string_view message) {
  if (IsEnable()) olvane::Log::Write(olvane::Log::Level::Debug, message);
}

void LogWarning(std::string_view message) {
  if (IsEnable()) olvane::Log::Warning(message);
}

void LogError(std::string_view message) {
  if (IsEnable()) olvane::Log::Error(message);
}

void LogException(const std::exception& exception) { olvane::Log::Exception(exception.what(), ""); }

}  // namespace olvane::Debug
