#pragma once

#include "events/campaigns/event_daily_mission_list_popup.h"

namespace olvane {

// Today's raid missions; the guide explains them at the first opening of each mission day.
class RaidEventDailyMissionListPopup : public EventDailyMissionListPopup {
  COMPONENT(RaidEventDailyMissionListPopup, EventDailyMissionListPopup);

 public:
  static constexpr char ROW_TEMPLATE[] = "EventRaid/Home/RaidEventDailyMissionListItem";

  void Init(Params param) override;

 protected:
  RecList<EventMission> TodaysMissions() const override;
  std::string RowTemplate() const override { return ROW_TEMPLATE; }
};

}  // namespace olvane
