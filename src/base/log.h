#pragma once

#include <functional>
#include <string_view>

namespace olvane::Log {

// `Debug` is what only a debug build writes (framework/debug.h): every other level, every build writes.
enum class Level { Info, Warning, Error, Debug };

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
// Fails any test that did not expect it.
inline void Error(std::string_view text) { Write(Level::Error, text); }

// How many errors have been logged in this run.
int ErrorCount();

// Sends the lines elsewhere than to standard error, and returns the sink that it replaces. Outlives a run.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);

}  // namespace olvane::Log
