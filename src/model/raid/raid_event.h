#pragma once

#include "model/core/record.h"
#include "model/raid/raid_event_reward.h"

namespace olvane {

struct EventStory;

// One term of the raid event, with the prices of its attacks in RP. The term excludes both its ends.
struct RaidEvent : Record<RaidEvent> {
  DateTime TermFrom;
  DateTime TermTo;
  std::string Label;

  int RpRecoverByPowder = 0;
  int RpRecoverInterval = 0;  // seconds for one RP
  int AssaultRp = 0;
  int FullAssaultRp = 0;
  int RpBonusAttackCount = 0;  // a rescuer's cheaper attacks on each boss
  float RpBonusAttackRpRate = 0;
  int RescueMaxJoinCount = 0;
  int SpecialMinutes = 0;           // the length of the item fever
  int RareRaidSummonUpMinutes = 0;  // the length of the rare-boss fever
  int ToResultWaitSecond = 0;       // the longest wait before a finished battle asks for its result

  // What one summon consumes.
  int UseRaidOrbRed = 0;
  int UseRaidOrbYellow = 0;
  int UseRaidOrbGreen = 0;
  int UseRaidOrbBlue = 0;

  Many<struct RaidBoss> RaidBosses;
  Many<RaidEventReward> RaidEventRewards;

  // Where terms overlap, the first row wins.
  static Rec<RaidEvent> CurrentEvent();

  RecList<EventStory> Stories() const;
  // Negative after the end.
  TimeSpan GetRemainTime() const;

  // The price of an attack after `attackCount` earlier ones. `isSupport` says that it is a rescuer's bonus attack.
  int AssaultRpTimeFeverAndBonus(int attackCount, bool isFullAttack, bool isSupport, bool isGuildMember) const;
  // The price of a bonus attack outside a time fever.
  int AssaultSupportRp() const;

  RecList<RaidEventReward> SelectedKindRewards(RaidEventReward::KIND kind) const;
  Rec<RaidEventReward> SelectedKindLoopReward(RaidEventReward::KIND loopKind) const;
  // The one with the most points.
  Rec<RaidEventReward> SelectedKindLastReward(RaidEventReward::KIND kind) const;
};

}  // namespace olvane
