#include "platform/crash_report.h"

#include <cstdio>
#include <exception>
#include <string>

namespace olvane {
namespace {

// These belong to the process, as the handler does.
std::string userIdentifier;
std::terminate_handler nextHandler = nullptr;

void Report() {
  std::fprintf(stderr, "Olvane has crashed (player %s)\n", userIdentifier.c_str());
  nextHandler();
}

}  // namespace

void CrashReport::SetUserIdentifier(std::string_view identifier) {
  userIdentifier = identifier;
  if (!nextHandler) nextHandler = std::set_terminate(Report);
}

}  // namespace olvane
