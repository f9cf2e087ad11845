/*
 * Finds the raid event that runs now, prices its attacks and picks rewards from its ladders. The
 * price starts from the event's own columns and is then cut by the daily fever, if one is open.
 * The reward queries share one filter by kind, on which the loop and last-reward lookups build.
 */
#include "model/raid/raid_event.h"

#include "base/numbers.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/events/event_story.h"
#include "model/raid/raid_event_fever_bonus.h"

namespace olvane {

namespace {

// In single precision, as the server charges it: in double, 10 x 0.3f would round up to 4.
int Discounted(int rp, float rate) { return CeilToInt(static_cast<float>(rp) * rate); }

}  // namespace

TABLE(RaidEvent, "raid_events",
      COLUMNS(RpRecoverByPowder, RpRecoverInterval, AssaultRp, FullAssaultRp, RescueMaxJoinCount, SpecialMinutes,
              ToResultWaitSecond, RpBonusAttackCount, RpBonusAttackRpRate, RareRaidSummonUpMinutes, Id, TermFrom,
              TermTo, Label, UseRaidOrbRed, UseRaidOrbYellow, UseRaidOrbGreen, UseRaidOrbBlue),
      LINK_BY(RaidBosses, RaidEventId), LINK_BY(RaidEventRewards, RaidEventId));

Rec<RaidEvent> RaidEvent::CurrentEvent() {
  // The clock is read once, so that the rows are all compared with the same instant.
  return First([now = Times::Now()](const RaidEvent& event) { return event.TermFrom < now && now < event.TermTo; });
}

RecList<EventStory> RaidEvent::Stories() const { return EventStory::Lines(Id, EventStory::StoryNameEnum::Raid); }

TimeSpan RaidEvent::GetRemainTime() const { return TermTo - Times::Now(); }

int RaidEvent::AssaultRpTimeFeverAndBonus(int attackCount, bool isFullAttack, bool isSupport,
                                          bool isGuildMember) const {
  // A rescuer's first normal attack for a guild member is free, whatever the fever; a full attack
  // or a later one is paid for.
  const bool isFirstGuildRescue = attackCount == 0 && !isFullAttack && isSupport && isGuildMember;
  if (isFirstGuildRescue) return 0;

  const int normalRp = isSupport ? AssaultSupportRp() : AssaultRp;
  // A full attack has its own price, so the bonus rate does not touch it.
  const int rp = isFullAttack ? FullAssaultRp : normalRp;
  const auto fever = RaidEventFeverBonus::GetTimeFever();
  // The fever's cut comes on top of the bonus rate, and each step rounds up: 10 RP at a bonus rate
  // of 0.5 gives 5, and a fever rate of 0.5 then gives 3, not 2.
  return fever ? Discounted(rp, fever->RpReduceRate) : rp;
}

int RaidEvent::AssaultSupportRp() const { return Discounted(AssaultRp, RpBonusAttackRpRate); }

RecList<RaidEventReward> RaidEvent::SelectedKindRewards(RaidEventReward::KIND kind) const {
  // `GetLoopKind` and `GetOnceKind` give 0 for a kind without a partner, which must find no
  // reward.
  if (kind == RaidEventReward::KIND{}) return {};
  return Seq::Where(RaidEventRewards(), [kind](const auto& reward) { return reward->KindEnum() == kind; });
}

Rec<RaidEventReward> RaidEvent::SelectedKindLoopReward(RaidEventReward::KIND loopKind) const {
  return Seq::FirstOrNull(SelectedKindRewards(loopKind));
}

Rec<RaidEventReward> RaidEvent::SelectedKindLastReward(RaidEventReward::KIND kind) const {
  return Seq::MaxBy(SelectedKindRewards(kind), &RaidEventReward::Point);
}

}  // namespace olvane
