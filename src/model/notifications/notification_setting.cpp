#include "model/notifications/notification_setting.h"

#include "model/capture/capture_event.h"
#include "model/core/table.h"

namespace olvane {

TABLE(NotificationSetting, "notification_settings", COLUMNS(Id, Kind, Label));

std::optional<NotificationSetting::KIND> NotificationSetting::GetCurrentEventKind() {
  if (CaptureEvent::CurrentEvent()) return KIND::Capture;
  // TODO(scout): KIND::Scout while there is a ScoutEvent::CurrentEvent.
  // TODO(raid): KIND::Raid while there is a RaidEvent::CurrentEvent.
  return std::nullopt;
}

}  // namespace olvane
