#pragma once

#include <exception>
#include <string_view>

// The game's way to the log. Only a debug build writes messages, warnings and errors; every build writes exceptions.
namespace olvane::Debug {

bool IsEnable();
inline bool isDebugBuild() { return IsEnable(); }
// Makes the rest of this run behave as the other kind of build.
void SetDebugBuild(bool debug);

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

}  // namespace olvane::Debug
