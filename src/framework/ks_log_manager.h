#pragma once

#include <string_view>

#include "framework/ks_singleton_component.h"

namespace olvane {

// Tagged log lines, with a switch for each level. All are off unless the scene turns them on.
class KsLogManager : public KsSingletonComponent<KsLogManager> {
  COMPONENT(KsLogManager, KsSingletonComponent);

 public:
  bool _LogFlag = false;
  bool _LogErrorFlag = false;
  bool _LogWarningFlag = false;

  void Log(std::string_view tag, std::string_view message) const;
  void LogError(std::string_view tag, std::string_view message) const;
  void LogWarning(std::string_view tag, std::string_view message) const;

 protected:
  void Awake() override;
};

}  // namespace olvane
