/*
 * Translates a kind into the id of its settings row, then posts the wanted state.
 */
#include "model/notifications/notification_setting_api.h"

namespace olvane {

Request NotificationSettingApi::Set(NotificationSetting::KIND kind, bool enabled, OnSuccess ok, OnError fail) {
  const auto setting =
      NotificationSetting::First([&](const NotificationSetting& one) { return one.KindEnum() == kind; });
  // The request carries the row's id, not the number of the kind.
  return Post("notification_setting/set", {{"notification_setting_id", setting->Id}, {"enabled", enabled}}, ok, fail);
}

}  // namespace olvane
