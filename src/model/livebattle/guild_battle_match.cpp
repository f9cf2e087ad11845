/*
 * Answers questions about one side of a battle from its times and its line-up. The time checks
 * compare Times::Now() with StartAt and EndAt, some with the loss time added and some without. The
 * position methods rest on GuildBattleMember::Index, in which the front row comes first.
 * MatchedGuildUsers resolves the line-up once and keeps it, and IsEnemy relies on that list.
 */
#include "model/livebattle/guild_battle_match.h"

#include "base/counts.h"
#include "base/sequences.h"
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/guild/guild.h"
#include "model/livebattle/enemy_guild_user.h"

namespace olvane {
namespace {

constexpr int HURRY_MINUTES = 5;

}  // namespace

RECORD(GuildBattleMatch, EXTRAS(GuildBattleMembers),
       COLUMNS(Label, ApRate, GlobalApReduceRate, MagicApReduceRate, FrontCount, Id, GuildBattleId, Side, UsersCount,
               StartAt, EndAt, GuildBattleMatchStatusId, GuildId, LossTime, HeartBootBeastId, HeartTempData,
               HeartEffectiveWaiting, SubbreakId, SubbreakBootGuildUserId, SubbreakBeastId, SubbreakLevel,
               SubbreakStartAt, SubbreakLimitAt, SubbreakTempData),
       COLUMNS(SubbreakEffectiveWaiting, SubbreakEffectiveTerm, MaxDamage, MaxYell, MaxAssaultCombo, MaxShootCombo,
               MaxYellCombo, AllResonanceCount, GroundResonanceCount, AngelResonanceCount, DarknessResonanceCount,
               WinKind, AttendCount, GuildBattleTextId, HeartBooterAssaultAtk, HeartBooterAssaultDfn,
               HeartBooterMagicAtk, HeartBooterMagicDfn, IsKingBattle, DefaultAssaultApReduceRate,
               SkillAssaultApReduceRate, DefaultMagicApReduceRate, SkillMagicApReduceRate, DefaultHealApReduceRate),
       COLUMNS(SkillHealApReduceRate, DefaultBackupApReduceRate, SkillBackupApReduceRate, DefaultShootApReduceRate,
               SkillShootApReduceRate, DefaultYellApReduceRate, SkillYellApReduceRate, DefaultMagicComboApReduceRate,
               DefaultMagicNoComboApReduceRate, SkillMagicComboApReduceRate, SkillMagicNoComboApReduceRate,
               RequireComboToGetBravePoint, BravePointFrontApBonus, BravePointBackApBonus, BravePointCampaignId,
               ShootApReduceRate),
       LINK(BravePointCampaign, BravePointCampaignId), LINK(Guild, GuildId));

// Sets the times alone. The time checks work on such a match, but it has no members and
// IsEnemyDecided stays false.
Rec<GuildBattleMatch> GuildBattleMatch::NewFromTimes(DateTime start, DateTime end, int lossTime) {
  return Make([&](GuildBattleMatch& match) {
    match.StartAt = start;
    match.EndAt = end;
    match.LossTime = lossTime;
  });
}

// Holds only before the start: once StartAt is reached this turns false, whatever the line-up.
bool GuildBattleMatch::IsEnemyDecided() const { return StartAt > Times::Now() && UsersCount > 0; }

// With EndAt at 21:00:00 and a LossTime of 60, at 21:00:30 this is still true while
// IsBattlingWithoutLossTime is false.
bool GuildBattleMatch::IsBattling() const { return Extentions::InBetween(Times::Now(), StartAt, EndAtWithLossTime()); }

bool GuildBattleMatch::IsBattlingWithoutLossTime() const { return Extentions::InBetween(Times::Now(), StartAt, EndAt); }

// Counts back from EndAt without the loss time: for an end at 21:00 it turns true at 20:55 sharp.
bool GuildBattleMatch::IsHurrying() const { return EndAt.AddMinutes(-HURRY_MINUTES) <= Times::Now(); }

bool GuildBattleMatch::InLastOneMinute() const {
  return Extentions::InBetween(Times::Now(), EndAt.AddMinutes(-1), EndAt.AddMinutes(1));
}

// Strictly after the loss time; at that very instant the battle has not ended yet.
bool GuildBattleMatch::IsBattleEnd() const { return EndAtWithLossTime() < Times::Now(); }

// The front row may be short of members: with FrontCount 5, a side of 3 has 3 forwards and a side
// of 12 has 5.
int GuildBattleMatch::ForwardsCount() const { return std::min(FrontCount, UsersCount); }

int GuildBattleMatch::No(const Rec<olvane::GuildUser>& gu) const {
  const auto member = Seq::FirstOrNull(GuildBattleMembers, [&](const auto& one) { return one->GuildUserId == gu->Id; });
  return member ? member->Index : -1;
}

int GuildBattleMatch::NoInLine(const Rec<olvane::GuildUser>& gu) const {
  const int no = No(gu);
  // With 5 in front and 12 members, position 7 is number 2 of the back row. A -1 from No passes
  // through unchanged.
  return no < FrontCount ? no : no - ForwardsCount();
}

Rec<GuildUser> GuildBattleMatch::GuildUser(int no) const {
  // Searches by Index, so the order in which the members arrived does not matter.
  const auto member = Seq::FirstOrNull(GuildBattleMembers, [no](const auto& one) { return one->Index == no; });
  return member ? EnemyGuildUser::FindOnEitherSide(member->GuildUserId) : nullptr;
}

const RecList<GuildUser>& GuildBattleMatch::MatchedGuildUsers() const {
  // Kept for the life of this record, so the first call has to come after EnemyGuildUser::Reload;
  // a member unknown by then stays null.
  if (!matchedGuildUsers) {
    matchedGuildUsers.emplace();
    // The count comes from the data, so it is capped before it drives the loop.
    const int count = CappedCount(UsersCount, Guild::MAX_MEMBERS, "A guild battle's line-up");
    // Nulls are pushed too, which keeps each list index equal to the position.
    for (int no = 0; no < count; ++no) matchedGuildUsers->push_back(GuildUser(no));
  }
  return *matchedGuildUsers;
}

// Relative to this side: asked of the opposing match, it is true for the player's own guild. Null
// places match nobody.
bool GuildBattleMatch::IsEnemy(const Rec<olvane::GuildUser>& gu) const {
  return !Seq::Any(MatchedGuildUsers(), [&](const auto& member) { return member && member->Id == gu->Id; });
}

}  // namespace olvane
