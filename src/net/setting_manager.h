#pragma once

#include <cstdint>

#include "framework/ks_singleton_component.h"

namespace olvane {

// The development login: while it is on, requests name a player by id instead of sending the user key.
class SettingManager : public KsSingletonComponent<SettingManager> {
  COMPONENT(SettingManager, KsSingletonComponent);

 public:
  bool UseUserId() const { return useUserId; }
  void SetUseUserId(bool use) { useUserId = use; }
  std::int64_t UserId() const { return userId; }
  void SetUserId(std::int64_t id) { userId = id; }

 private:
  bool useUserId = false;
  std::int64_t userId = 0;
};

}  // namespace olvane
