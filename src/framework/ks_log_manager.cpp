/*
 * Prefixes messages with their tag and passes them to Debug when the switch for that level is on.
 */
#include "framework/ks_log_manager.h"

#include "base/format.h"
#include "framework/debug.h"

namespace olvane {

DEFINE_COMPONENT(KsLogManager, FIELDS(_LogFlag, _LogErrorFlag, _LogWarningFlag));

void KsLogManager::Awake() {
  KsSingletonComponent::Awake();
  // Outside a debug build this overrides the scene's setting for plain lines; errors and warnings
  // keep theirs.
  if (!Debug::isDebugBuild()) _LogFlag = false;
}

void KsLogManager::Log(std::string_view tag, std::string_view message) const {
  if (_LogFlag) Debug::Log(Concat(tag, " : ", message));
}

void KsLogManager::LogError(std::string_view tag, std::string_view message) const {
  if (_LogErrorFlag) Debug::LogError(Concat(tag, " : ", message));
}

void KsLogManager::LogWarning(std::string_view tag, std::string_view message) const {
  if (_LogWarningFlag) Debug::LogWarning(Concat(tag, " : ", message));
}

}  // namespace olvane
