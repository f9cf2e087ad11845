#pragma once

#include <optional>

#include "model/core/record.h"
#include "model/notifications/notification_setting.h"

namespace olvane {

// The player's choice for one notification switch.
struct UserNotificationSetting : Record<UserNotificationSetting> {
  std::int64_t UserId = 0;
  std::int64_t NotificationSettingId = 0;
  bool Enabled = false;

  One<struct User> User;
  One<struct NotificationSetting> NotificationSetting;

  // A switch that the player has never set is on.
  static bool IsEnabled(std::optional<olvane::NotificationSetting::KIND> kind);
};

}  // namespace olvane
