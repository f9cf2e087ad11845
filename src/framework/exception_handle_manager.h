#pragma once

#include <cstdint>

#include "framework/ks_singleton_component.h"

namespace olvane {

// Tells the crash report who is playing.
class ExceptionHandleManager : public KsSingletonComponent<ExceptionHandleManager> {
  COMPONENT(ExceptionHandleManager, KsSingletonComponent);

 public:
  void SetUserId(std::int64_t userId) const;
};

}  // namespace olvane
