/*
 * Hands the player's id, as decimal text, to the crash report as its user identifier.
 */
#include "framework/exception_handle_manager.h"

#include <string>

#include "platform/crash_report.h"

namespace olvane {

DEFINE_COMPONENT(ExceptionHandleManager);

void ExceptionHandleManager::SetUserId(std::int64_t userId) const {
  CrashReport::SetUserIdentifier(std::to_string(userId));
}

}  // namespace olvane
