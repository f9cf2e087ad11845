/*
 * Answers questions about the running battle from the statuses and schedules that the manager
 * holds: which line the player stands on, who fills the front rows, which break waits or acts, and
 * which special rules apply. The unnamed helpers judge one side's status against the clock, and
 * the ally and enemy methods pass them their own side. Breaks are judged afresh at each call,
 * while rows, line and rules are worked out at first use and kept in mutable fields. Outside the
 * tutorial, most of the other questions read straight through `GuildBattle`, so a battle must be
 * in place before they are asked.
 */
#include "base/counts.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "model/guild/guild.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"

namespace olvane {
namespace {

using Status = Rec<GuildBattleStatus>;

// Both ends are excluded and a missing end gives false, so a break whose times are not set is in
// no stage. At the exact moment of `HeartReactAt` a dragon break neither waits nor acts.
bool IsNowStrictlyBetween(std::optional<DateTime> from, std::optional<DateTime> to) {
  const DateTime now = Times::Now();
  return from && to && *from < now && now < *to;
}

bool IsActing(const Status& status) {
  return status && IsNowStrictlyBetween(status->HeartReactAt(), status->HeartEndAt());
}

Rec<Heart> WaitingHeart(const Status& status) {
  const bool waits = status && IsNowStrictlyBetween(status->HeartStartAt, status->HeartReactAt());
  return waits ? Heart::Find(status->HeartId) : nullptr;
}

Rec<Heart> ActingHeart(const Status& status) { return IsActing(status) ? Heart::Find(status->HeartId) : nullptr; }

// `MaxValue` leaves the window open at its far end: once the break has fired, the clock alone does
// not end it.
Rec<Heart> FiredHeart(const Status& status) {
  const bool fired = status && IsNowStrictlyBetween(status->HeartReactAt(), DateTime::MaxValue());
  return fired ? Heart::Find(status->HeartId) : nullptr;
}

// A length of a second or less is no length yet.
Rec<Heart> InvokedHeart(const Status& status) {
  // With 20 seconds the break counts until `HeartEndAt`; with 0 or 1 it counts from firing on,
  // with no end. A null status takes the second branch, which gives null.
  return status && status->HeartReactionSecs > 1 ? ActingHeart(status) : FiredHeart(status);
}

// The wait starts at the sub break's own time but ends when the dragon break fires, since the two
// act together.
Rec<Subbreak> WaitingSubbreak(const Status& status) {
  const bool waits = status && IsNowStrictlyBetween(status->SubbreakStartAt, status->HeartReactAt());
  return waits ? Subbreak::Find(status->SubbreakId) : nullptr;
}

Rec<Subbreak> AddedSubbreak(const Status& status) {
  return status && status->IsSubbreakAdded() ? Subbreak::Find(status->SubbreakId) : nullptr;
}

// A sub break has no acting window of its own: it shares the dragon break's, and must also be
// added and marked effective. An unset mark counts as not effective.
Rec<Subbreak> ActingSubbreak(const Status& status) {
  return IsActing(status) && status->SubbreakEffectiveTerm.value_or(false) ? AddedSubbreak(status) : nullptr;
}

RecList<GuildUser> FrontRowOf(const Rec<GuildBattleMatch>& side) {
  return side ? Seq::Take(side->MatchedGuildUsers(), side->ForwardsCount()) : RecList<GuildUser>();
}

bool StandsInFront(const GuildBattleMatch& side, std::int64_t userId) {
  // The count is bounded by `Guild::MAX_MEMBERS` before the loop, and a slot may be empty, so each
  // member is tested before its id is read.
  for (int no = 0, front = CappedCount(side.FrontCount, Guild::MAX_MEMBERS, "A guild battle's front row"); no < front;
       ++no) {
    if (const Rec<GuildUser> member = side.GuildUser(no); member && member->UserId == userId) return true;
  }
  return false;
}

}  // namespace

int GuildDataManager::Line() const {
  // Comes before anything that reads `GuildBattle`, because the tutorial has no battle.
  if (inTutorial) return FRONT_LINE;
  if (!line) line = StandsInFront(*GuildBattle, User::Me()->Id) ? FRONT_LINE : BACK_LINE;
  return *line;
}

const RecList<GuildUser>& GuildDataManager::AllyFrontGuildUsers() const {
  // The optional tells a row not yet worked out from an empty one, so an empty row is kept as
  // well. Callers get a reference to the kept list, not a copy.
  if (!allyFrontGuildUsers) allyFrontGuildUsers = FrontRowOf(GuildBattle);
  return *allyFrontGuildUsers;
}

const RecList<GuildUser>& GuildDataManager::EnemyFrontGuildUsers() const {
  if (!enemyFrontGuildUsers) enemyFrontGuildUsers = FrontRowOf(EnemyExt::AsMatch(GuildBattle->Enemy));
  return *enemyFrontGuildUsers;
}

// Against a king every member fights in front, and the king is a row of one.
int GuildDataManager::AllyFrontSize() const {
  return IsGuildBattleEventKing ? GuildBattle->UsersCount : GuildBattle->ForwardsCount();
}

int GuildDataManager::EnemyFrontSize() const {
  const auto enemyMatch = EnemyExt::AsMatch(GuildBattle->Enemy);
  return enemyMatch ? enemyMatch->ForwardsCount() : 1;
}

int GuildDataManager::DisplayNo(const Rec<GuildUser>& gu) const {
  if (GuildBattle->IsEnemy(gu)) return EnemyExt::AsMatch(GuildBattle->Enemy)->No(gu);
  const int no = GuildBattle->No(gu);
  if (IsBack()) return no;
  const Rec<GuildUser> me = User::Me()->GuildUser();
  if (gu == me) return 0;
  // The player takes panel 0, so those numbered before the player move up by one. If the player is
  // number 2, members 0 and 1 go to panels 1 and 2, and member 3 stays at 3.
  return no < GuildBattle->No(me) ? no + 1 : no;
}

bool GuildDataManager::IsHalfAlive() const {
  // The halving rounds down, yet the test stays exact: of 9 members, 9 / 2 gives 4, so 5 standing
  // pass and 4 do not. Exactly half, such as 5 of 10, is not enough.
  return (Seq::Count(AllyFrontGuildUsers()) + EnemyFrontSize()) / 2 < AliveAllyFrontCount + AliveEnemyFrontCount;
}

bool GuildDataManager::ExistAliveAllyWithLessThanHalfHp() const {
  const GuildBattleStatus& status = *GuildBattle->Status;
  return Seq::Any(AllyFrontGuildUsers(), [&](const auto& member) {
    // The fallen, at 0, are left out. With a maximum of 1000, 499 counts and 500 does not.
    return member && status.HP(member) > 0 && status.HP(member) < status.MaxHP(member) / 2;
  });
}

bool GuildDataManager::CastBeforeTheActorFell(const Rec<GuildBattleLog>& log) const {
  const Rec<Skill> skill = log ? log->Skill() : nullptr;
  if (!skill || skill->FireStatusEnum() != Skill::FIRE_STATUS::Alive || !GuildBattle) return false;
  const Rec<GuildUser> member = log->GuildUser();
  const Status& status = log->IsEnemy() ? GuildBattle->EnemyStatus : GuildBattle->Status;
  // The seat is checked before the HP, so that a 0 is taken as a fall only for a member whom that
  // side's status holds.
  return member && status && status->Seats(member) && status->HP(member) == 0;
}

int GuildDataManager::HeroBonusCountSelf() const {
  return GuildBattle->Status->FreeSkillCount(User::Me()->GuildUser());
}

Rec<Skill> GuildDataManager::LimitBreakSkill() const {
  return Skill::Find(GuildBattle->Status->LimitBreakId(User::Me()->GuildUser()));
}

// Without a battle the status is null, and so is the answer of each of these break queries.
Rec<Heart> GuildDataManager::AllyHeartForLatency() const { return WaitingHeart(AllyStatus()); }
Rec<Heart> GuildDataManager::EnemyHeartForLatency() const { return WaitingHeart(EnemyStatus()); }

Rec<Subbreak> GuildDataManager::AllySubbreakForLatency() const { return WaitingSubbreak(AllyStatus()); }
Rec<Subbreak> GuildDataManager::EnemySubbreakForLatency() const { return WaitingSubbreak(EnemyStatus()); }

Rec<Heart> GuildDataManager::AllyHeartForReactive() const { return ActingHeart(AllyStatus()); }
Rec<Heart> GuildDataManager::EnemyHeartForReactive() const { return ActingHeart(EnemyStatus()); }

Rec<Subbreak> GuildDataManager::AllySubbreakForReactive() const { return ActingSubbreak(AllyStatus()); }
Rec<Subbreak> GuildDataManager::EnemySubbreakForReactive() const { return ActingSubbreak(EnemyStatus()); }

Rec<Heart> GuildDataManager::AllyHeartInvoked() const { return InvokedHeart(AllyStatus()); }
Rec<Heart> GuildDataManager::EnemyHeartInvoked() const { return InvokedHeart(EnemyStatus()); }

Rec<Subbreak> GuildDataManager::AllySubbreakInvoked() const { return AddedSubbreak(AllyStatus()); }
Rec<Subbreak> GuildDataManager::EnemySubbreakInvoked() const { return AddedSubbreak(EnemyStatus()); }

// Ignores the break's end even when its length is known, unlike `AllyHeartInvoked`.
Rec<Heart> GuildDataManager::AllyHeartInvokedForGuildBattleEventKing() const { return FiredHeart(AllyStatus()); }

Rec<GuildBattleEventSchedule> GuildDataManager::GuildBattleEventSchedule() const {
  // Only a schedule that was found is kept; while there is none, each call looks again.
  if (guildBattleEventSchedule) return guildBattleEventSchedule;
  if (const auto event = GuildBattleEvent::CurrentEvent()) {
    guildBattleEventSchedule = event->GuildBattleEventScheduleFromGuildBattleScheduleId(GuildBattleScheduleId);
  }
  return guildBattleEventSchedule;
}

Rec<GuildBattleSpecialRuleSchedule> GuildDataManager::GuildBattleSpecialRuleSchedule() const {
  // In the tutorial the lookup is skipped, as it would read the battle's start.
  if (!inTutorial && !guildBattleSpecialRuleSchedule) {
    guildBattleSpecialRuleSchedule = olvane::GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(
        GuildBattle->StartAt, GuildBattleScheduleId);
  }
  return guildBattleSpecialRuleSchedule;
}

bool GuildDataManager::IsAllFrontForEventSchedule() const {
  const auto schedule = GuildBattleEventSchedule();
  return schedule && schedule->IsAllFront();
}

bool GuildDataManager::IsMagicChainComboForEventSchedule() const {
  const auto schedule = GuildBattleEventSchedule();
  return schedule && schedule->IsMagicChainCombo();
}

bool GuildDataManager::IsAllFrontForSpecialRuleSchedule() const {
  const auto schedule = GuildBattleSpecialRuleSchedule();
  return schedule && schedule->IsAllFront();
}

bool GuildDataManager::IsMagicChainComboForSpecialRuleSchedule() const {
  const auto schedule = GuildBattleSpecialRuleSchedule();
  return schedule && schedule->IsMagicChainCombo();
}

bool GuildDataManager::IsExtendMagicForSpecialRuleSchedule() const {
  const auto schedule = GuildBattleSpecialRuleSchedule();
  return schedule && schedule->IsExtendMagic();
}

bool GuildDataManager::IsDecreaseDragonBrakeWaitingTime() const {
  const auto schedule = GuildBattleSpecialRuleSchedule();
  return schedule && schedule->IsDecreaseDragonBrakeWaitingTime();
}

bool GuildDataManager::IsAllFront() const {
  // A false is kept just like a true, so the first call should come once the battle and
  // `GuildBattleScheduleId` are set.
  if (!isAllFront.has_value()) isAllFront = IsAllFrontForEventSchedule() || IsAllFrontForSpecialRuleSchedule();
  return *isAllFront;
}

bool GuildDataManager::IsMagicChainCombo() const {
  if (!isMagicChainCombo.has_value()) {
    isMagicChainCombo = IsMagicChainComboForEventSchedule() || IsMagicChainComboForSpecialRuleSchedule() ||
                        GlobalSetting::IsAlwaysMagicChainStart();
  }
  return *isMagicChainCombo;
}

bool GuildDataManager::IsExtendMagic() const {
  if (!isExtendMagic.has_value()) {
    // The global setting that turns on chain combos extends magic too; the event's schedule has no
    // say here.
    isExtendMagic = IsExtendMagicForSpecialRuleSchedule() || GlobalSetting::IsAlwaysMagicChainStart();
  }
  return *isExtendMagic;
}

bool GuildDataManager::IsDragonBrakeLimitTimeForEventSchedule() const {
  // Despite the method's name, the answer comes from the special rule's schedule, not the event's.
  if (!isDragonBrakeLimitTime.has_value()) isDragonBrakeLimitTime = IsDecreaseDragonBrakeWaitingTime();
  return *isDragonBrakeLimitTime;
}

std::int64_t GuildDataManager::SubDragonBrakeLimitTimeForEventSchedule() const {
  // 15 seconds under the rule, 30 otherwise.
  return IsDragonBrakeLimitTimeForEventSchedule() ? SUBBREAK_LIMIT_TIME / 2 : SUBBREAK_LIMIT_TIME;
}

}  // namespace olvane
