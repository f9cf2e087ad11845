#pragma once

#include "model/notifications/notification_setting.h"
#include "net/api.h"

namespace olvane {

// Flips a notification switch. `UserNotificationSetting` shows the change once the answer has come.
struct NotificationSettingApi {
  // Throws for a kind that the server does not describe.
  static Request Set(NotificationSetting::KIND kind, bool enabled, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
