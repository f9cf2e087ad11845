/*
 * Maps the player's choices to their table and looks one up by kind.
 */
#include "model/notifications/user_notification_setting.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserNotificationSetting, "user_notification_settings", COLUMNS(Id, UserId, NotificationSettingId, Enabled),
      LINK(User, UserId), LINK(NotificationSetting, NotificationSettingId));

bool UserNotificationSetting::IsEnabled(std::optional<olvane::NotificationSetting::KIND> kind) {
  const auto choice = First([&](const UserNotificationSetting& row) {
    // The kind stands in the linked setting, not in the choice, so a row whose setting is not
    // found cannot match.
    return row.NotificationSetting() && row.NotificationSetting()->KindEnum() == kind;
  });
  return !choice || choice->Enabled;
}

}  // namespace olvane
