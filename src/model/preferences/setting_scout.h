#pragma once

#include "model/preferences/preference.h"

namespace olvane::Setting {

// The chain of a scout event, which survives a restart: hunting slimes, reaching the gate, meeting an orb.
struct ScoutEvent {
  PREFERENCE(Int, SavedDataEventId, "ScoutEvent.SavedDataEventId");
  PREFERENCE(Int, ShowedStoryEventId_Home, "ScoutEvent.ShowedStoryEventId_Home");
  PREFERENCE(Int, ShowedStoryEventId_Gate, "ScoutEvent.ShowedStoryEventId_Gate");
  PREFERENCE(Int, ShowedTalkTutorialEventId, "ScoutEvent.ShowedTalkTutorialEventId");
  PREFERENCE(Int, PrevScoutRewardPoint, "ScoutEvent.PrevScoutRewardPoint");
  // The saved chain is current only while this equals the time in the player's scout record.
  PREFERENCE(OptionalTicks, LastAppearedAt, "ScoutEvent.LastAppearedAt");

  // Slimes hunted towards the gate: as the field shows it, and as counted.
  RUN_VALUE(int, ViewGateP);
  PREFERENCE(Int, DataGateP, "ScoutEvent.DataGateP");
  PREFERENCE(Bool, IsEncouted, "ScoutEvent.IsEncount");
  RUN_VALUE(bool, JustEncounted);
  PREFERENCE(Bool, BetweenEncountAndScout, "ScoutEvent.BetweenEncountAndScout");
  PREFERENCE(Ticks, EscapeAt, "ScoutEvent.EscapeAt");

  // Back to hunting.
  static void Reset();
};

struct ScoutDataBridge {
  PREFERENCE(Int, ExpectedDamage, "ScoutDataBridge.ExpectedDamage");
  PREFERENCE(Bool, DoBest, "ScoutDataBridge.DoBest");
  PREFERENCE(Ticks, EscapeAt, "ScoutDataBridge.EscapeAt");

  static void Reset();
};

struct UserScoutCard {
  PREFERENCE(Text, Text, "UserScoutCard.Text");
  PREFERENCE(Int, EscapeSecs, "UserScoutCard.EscapeSecs");
  PREFERENCE(Int, StalkPenny, "UserScoutCard.StalkPenny");
  PREFERENCE(Int, Id, "UserScoutCard.Id");
  PREFERENCE(OptionalInt, UserScoutId, "UserScoutCard.UserScoutId");
  PREFERENCE(OptionalInt, ScoutCardId, "UserScoutCard.ScoutCardId");
  PREFERENCE(Int, Level, "UserScoutCard.Level");
  PREFERENCE(Int, Hp, "UserScoutCard.Hp");
  PREFERENCE(Int, MaxHp, "UserScoutCard.MaxHp");
  PREFERENCE(Int, ScoutCount, "UserScoutCard.ScoutCount");
  // None reads back as the minimum date.
  PREFERENCE(OptionalTicks, AppearedAt, "UserScoutCard.AppearedAt", DateTime());

  static void Reset();
};

}  // namespace olvane::Setting
