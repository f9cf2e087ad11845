/*
 * Fills the popup with today's raid missions and plays the story once for each new mission day,
 * remembered in the settings.
 */
#include "events/raid/raid_event_daily_mission_list_popup.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/events/event_mission.h"
#include "model/preferences/setting_events.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventDailyMissionListPopup);

RecList<EventMission> RaidEventDailyMissionListPopup::TodaysMissions() const {
  return EventMission::TodayMissionListForRaid().value_or(RecList<EventMission>());
}

void RaidEventDailyMissionListPopup::Init(Params param) {
  const RecList<EventMission> today = TodaysMissions();
  CleateMissionList(today, ROW_TEMPLATE);
  // A day without missions has no story to tell.
  if (!today.empty()) {
    const int day = today.front()->Day;
    // The setting holds Day + 1. Opening on Day 1 stores 2, so a second opening tests 2 < 2 and
    // stays quiet, while Day 2 tests 2 < 3 and plays again.
    if (Setting::RaidEvent::ShowPopupEventMissionDay() < day + 1) {
      Setting::RaidEvent::SetShowPopupEventMissionDay(day + 1);
      PlayDozuzuStory();
    }
  }
  Base::Init(param);
}

}  // namespace olvane
