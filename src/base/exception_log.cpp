#include "base/exception_log.h"

#include <utility>

#include "base/log.h"
#include "base/per_run.h"

namespace olvane::Log {
namespace {

PerRun<std::function<void(const std::string&)>> exceptionListener;

}  // namespace

void Exception(const std::string& message, const std::string& place) {
  Error(place.empty() ? message : message + " in " + place);
  // Taken out meanwhile, so that it does not hear of its own exceptions.
  if (auto listener = std::exchange(*exceptionListener, nullptr)) {
    listener(place);
    *exceptionListener = std::move(listener);
  }
}

void SetExceptionListener(std::function<void(const std::string&)> listener) {
  *exceptionListener = std::move(listener);
}

}  // namespace olvane::Log
