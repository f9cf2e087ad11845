#pragma once

#include <functional>
#include <string>

namespace olvane::Log {

// Logs, as an error, an exception that nobody caught and the place where it ended up.
void Exception(const std::string& message, const std::string& place);
// One listener, for the rest of this run. It is given the place.
void SetExceptionListener(std::function<void(const std::string&)> listener);

}  // namespace olvane::Log
