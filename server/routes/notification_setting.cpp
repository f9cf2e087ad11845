// The notification switches that the server keeps.

#include "server/route.h"

namespace olvane::server {

ROUTE("notification_setting/set") {
  const Row& setting = world["notification_settings"].At(request.Int("notification_setting_id"));
  Row& choice = world["user_notification_settings"].FindOrInsert(
      {{"user_id", request.userId}, {"notification_setting_id", setting.Id()}});
  choice["enabled"] = request.Int("enabled") != 0;
}

}  // namespace olvane::server
