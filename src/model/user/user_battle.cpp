/*
 * Works out the guild match's state from the stored start, end and loss time. A match without both
 * start and end counts as none. The running checks compare those times with the clock, while the
 * displayed start and end switch to the schedule's next slot once the stored match is over.
 */
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// A missing loss time counts as zero. An end of 21:00 with 90 seconds gives 21:01:30.
std::optional<DateTime> EndWithLossTime(const User& user) {
  if (!user.BattleStartAt || !user.BattleEndAt) return std::nullopt;
  return user.BattleEndAt->AddSeconds(user.BattleLossTime.value_or(0));
}

// An empty optional compares below every date, so a player without a match gives false. After
// true, callers may therefore dereference both times. It is true before the match starts as well.
bool HasUnfinishedMatch(const User& user) { return EndWithLossTime(user) >= Times::Now(); }

}  // namespace

Rec<GuildBattleMatch> User::MatchOnlyTimes() const {
  if (!BattleStartAt || !BattleEndAt) return nullptr;
  return GuildBattleMatch::NewFromTimes(*BattleStartAt, *BattleEndAt, BattleLossTime.value_or(0));
}

bool User::InBattle() const { return Extentions::InBetween(Times::Now(), BattleStartAt, EndWithLossTime(*this)); }

bool User::InBattleWithoutLossTime() const {
  return InBattle() && Extentions::InBetween(Times::Now(), BattleStartAt, BattleEndAt);
}

// Loss time plays no part: an end of 21:00 gives 20:59 to 21:01, however long the match runs on.
bool User::InBattleLastOneMinute() const {
  return BattleStartAt && BattleEndAt &&
         Extentions::InBetween(Times::Now(), BattleEndAt->AddMinutes(-1), BattleEndAt->AddMinutes(1));
}

DateTime User::BattleStartAtWithNext() const {
  if (HasUnfinishedMatch(*this)) return *BattleStartAt;
  const Rec<GuildBattleSchedule> next = GuildBattleSchedule::NextBattle(false);
  return next ? next->StartAt() : DateTime();
}

DateTime User::BattleEndAtWithoutLossTime() const {
  if (HasUnfinishedMatch(*this)) return *BattleEndAt;
  const Rec<GuildBattleSchedule> next = GuildBattleSchedule::NextBattle(false);
  return next ? next->EndAt() : DateTime();
}

// Joins two spans: from the slot's block time up to, but not including, its start, and then the
// running match with its loss time.
bool User::IsJoinLocked() const {
  const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::NextBattle(true);
  const DateTime now = Times::Now();
  return (slot && slot->JoinBlockAt() <= now && now < slot->StartAt()) || InBattle();
}

}  // namespace olvane
