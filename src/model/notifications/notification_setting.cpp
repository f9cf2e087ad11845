/*
 * Maps the switches to their table and picks the one that fits the running event.
 */
#include "model/notifications/notification_setting.h"

#include "model/capture/capture_event.h"
#include "model/core/table.h"
#include "model/raid/raid_event.h"
#include "model/scout/scout_event.h"

namespace olvane {

TABLE(NotificationSetting, "notification_settings", COLUMNS(Id, Kind, Label));

std::optional<NotificationSetting::KIND> NotificationSetting::GetCurrentEventKind() {
  // The order matters when events overlap: with a scout and a raid event both running, `Scout` is
  // returned.
  if (CaptureEvent::CurrentEvent()) return KIND::Capture;
  if (ScoutEvent::CurrentEvent()) return KIND::Scout;
  if (RaidEvent::CurrentEvent()) return KIND::Raid;
  return std::nullopt;
}

}  // namespace olvane
