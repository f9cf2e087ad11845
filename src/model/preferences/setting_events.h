#pragma once

#include "model/preferences/preference.h"

// An event's id in a 32-bit preference is the low half of the id.
namespace olvane::Setting {

struct CaptureEvent {
  // The start of the fever whose effect was last shown, as a text that is only compared.
  PREFERENCE(Text, FeverAt, "CaptureEvent.FeverAt");
  PREFERENCE(Int, ShowedStoryEventId, "CaptureEvent.ShowedStoryEventId");
};

struct EventMission {
  // The highest mission whose clear story has been played.
  PREFERENCE(Int, ClearEventMissionId, "EventMission.SavedEventMissionId");
  // The day whose mission list has been shown, plus 1.
  PREFERENCE(Int, ShowPopupEventMissionDay, "EventMission.ShowPopupEventMissionDay");
};

struct RaidEvent {
  // The raid points that the field has gained since the gains were last sent.
  RUN_VALUE(int, SavedRaidRedP);
  RUN_VALUE(int, SavedRaidYellowP);
  RUN_VALUE(int, SavedRaidGreenP);
  RUN_VALUE(int, SavedRaidBlueP);
  static bool HasSavedRaidP() {
    return SavedRaidRedP() + SavedRaidYellowP() + SavedRaidGreenP() + SavedRaidBlueP() > 0;
  }

  PREFERENCE(Text, TimeFeverStartAt, "RaidEvent.TimeFeverStartAt");
  PREFERENCE(Text, RareBossFeverStartAt, "RaidEvent.RareBossFeverStartAt");
  PREFERENCE(Int, EventId, "RaidEvent.EventId");
  PREFERENCE(Long, ShowResultUserRaidBossBattleId, "RaidEvent.ShowResultUserRaidBossBattleId");
  PREFERENCE(Int, ShowedStoryEventId, "RaidEvent.ShowedStoryEventId");
  PREFERENCE(Int, ClearEventMissionId, "RaidEvent.SavedEventMissionId");
  PREFERENCE(Int, ShowPopupEventMissionDay, "RaidEvent.ShowPopupEventMissionDay");

  // Who gets a rescue request.
  PREFERENCE(Bool, SupportGuildCheck, "RaidEvent.SavedBattleSupportGuildCheck", true);
  PREFERENCE(Bool, SupportFollowCheck, "RaidEvent.SavedBattleSupportFollowCheck", true);
  PREFERENCE(Bool, SupportAllCheck, "RaidEvent.SavedBattleSupportAllCheck", true);
  PREFERENCE(Int, UsePowderCount, "RaidEvent.SavedBattleUsePowderCount", 1);

  // For the start of a new event.
  static void ResetShowId() {
    SetShowResultUserRaidBossBattleId(0);
    SetShowPopupEventMissionDay(0);
  }
};

struct DragonBattle {
  PREFERENCE(Long, LastCheckedUserMissionId, "DragonBattle.LastCheckedUserMissionId");
  PREFERENCE(Long, LastCheckedDragonBattleTermId, "DragonBattle.CheckedDragonBattleTermId");
  PREFERENCE(Bool, IsNewUserTutorialFinished, "DragonBattle.IsNewUserTutorialFinished");
  PREFERENCE(LongList, DisplayedDragonBattleInfoIds, "DragonBattle.DisplayedDragonBattleInfoIds");
};

struct GuildRankingBattle {
  PREFERENCE(Int, ShowedStoryEventId, "GuildRankingBattle.ShowedStoryEventId");
};

}  // namespace olvane::Setting
